// The three lists: their operations as the dialog and the feed use them, their streams, and
// their life in the workspace across runs.
#include <gtest/gtest.h>

#include <vector>

#include "HintoraBannerManager.h"
#include "HintoraHostFixture.h"
#include "HintoraLinkManager.h"
#include "HintoraTipManager.h"
#include "IPMStream.h"
#include "PNGArt.h"
#include "StreamUtil.h"

namespace hintora_test {
namespace {

// Marks each literal as not for translation, the same way the lists keep their texts, so the
// checks below compare like with like.
PMString S(const char* text) { return PMString(text, PMString::kNoTranslate); }

// A boss with nothing on it: the lists' streams and getters need none.
class BareBoss : public IPMUnknown {
public:
    // Answers null for every interface, and counting references does nothing, because each test
    // keeps this boss on its own stack for the whole test.
    IPMUnknown* QueryInterface(PMIID) const override { return nullptr; }
    void AddRef() const override {}
    void Release() const override {}
};

template <class List>
std::vector<char> Write(List& list) {
    // The 4096 zeroed bytes are the most a list may write here; afterwards they are cut back to
    // `Tell()`, the number of bytes the stream actually wrote.
    std::vector<char> bytes(4096, 0);
    InterfacePtr<IPMStream> out(StreamUtil::CreatePointerStreamWrite(bytes.data(), bytes.size()));
    list.ReadWrite(out.get(), kInvalidImpl);
    bytes.resize(static_cast<size_t>(out->Tell()));
    return bytes;
}

template <class List>
StreamState Read(List& list, const std::vector<char>& bytes) {
    InterfacePtr<IPMStream> in(StreamUtil::CreatePointerStreamRead(bytes.data(), bytes.size()));
    // Reads into a list that already exists, so a test can see both what a good stream replaces
    // and what a bad count leaves alone.
    list.ReadWrite(in.get(), kInvalidImpl);
    return in->GetStreamState();
}

// Replaces the int32 count at the start of a stream.
std::vector<char> WithCount(std::vector<char> bytes, int32 count) {
    // Stores the count low byte first, in the same order the lists write it: -1 becomes FF FF FF
    // FF, and 3 becomes 03 00 00 00.
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<size_t>(i)] = static_cast<char>((static_cast<uint32>(count) >> (8 * i)) & 0xFF);
    return bytes;
}

TEST(HintoraListStreamTest, TipsStreamAsCountAndRecords) {
    BareBoss boss;
    HintoraTipManager tips(&boss);
    tips.AddTip(S("7"), S("First"), S("One\n\nTwo"));
    tips.AddTip(S("9"), S("Second"), S("Three"));
    const std::vector<char> bytes = Write(tips);

    HintoraTipManager back(&boss);
    // This tip is set before the read to show that a good stream replaces the list rather than
    // adding to it.
    back.AddTip(S("1"), S("Old"), S("Gone when read"));
    EXPECT_EQ(Read(back, bytes), kStreamStateGood);
    ASSERT_EQ(back.GetTipCount(), 2);
    // The number is stored as given ("7") and handed back with the "Tip #" prefix.
    EXPECT_EQ(back.GetTipNumber(0), S("Tip #7"));
    EXPECT_EQ(back.GetTipTitle(1), S("Second"));
    EXPECT_EQ(back.GetTipText(0), S("One\n\nTwo"));
    EXPECT_FALSE(back.GetTipText(0).IsTranslatable());

    // A negative count reads nothing; a count larger than the data keeps what was there.
    EXPECT_EQ(Read(back, WithCount(bytes, -1)), kStreamStateFailure);
    EXPECT_EQ(back.GetTipCount(), 0);
    // A million records can't fit in the bytes that follow, so the read fails and the two tips
    // from the good read stay.
    EXPECT_EQ(Read(back, WithCount(bytes, 1000000)), kStreamStateFailure);
    EXPECT_EQ(back.GetTipCount(), 2);
}

TEST(HintoraListStreamTest, BannersAndLinksStream) {
    BareBoss boss;
    HintoraBannerManager banners(&boss);
    banners.AddBanner(S("a.png"), S("a-over.png"), S("www.example.com/a"), kFalse);
    banners.AddBanner(S("b.png"), S("b-over.png"), S("www.example.com/b"), kFalse);
    const std::vector<char> bytes = Write(banners);
    HintoraBannerManager back(&boss);
    EXPECT_EQ(Read(back, bytes), kStreamStateGood);
    PMString normal, hilite, url;
    ASSERT_EQ(back.GetBannerCount(), 2);
    ASSERT_TRUE(back.GetBanner(1, &normal, &hilite, &url));
    EXPECT_EQ(normal, S("b.png"));
    EXPECT_EQ(hilite, S("b-over.png"));
    EXPECT_EQ(url, S("www.example.com/b"));
    EXPECT_EQ(Read(back, WithCount(bytes, -5)), kStreamStateFailure);
    EXPECT_EQ(back.GetBannerCount(), 0);
    // Only two records follow a count of 3, so the read fails and both banners from the good read
    // are kept.
    EXPECT_EQ(Read(back, WithCount(bytes, 3)), kStreamStateFailure);
    EXPECT_EQ(back.GetBannerCount(), 2);

    HintoraLinkManager links(&boss);
    links.SetLink(2, S("Three"), S("three.example"));
    const std::vector<char> linkBytes = Write(links);
    HintoraLinkManager linksBack(&boss);
    EXPECT_EQ(Read(linksBack, linkBytes), kStreamStateGood);
    EXPECT_EQ(linksBack.GetLinkTitle(2), S("Three"));
    // Links the writer never set still come back equal to the built-in ones.
    EXPECT_EQ(linksBack.GetLinkURL(0), links.GetLinkURL(0));
    // Twelve strings and no count: a stream cut after the first link keeps the rest built in.
    std::vector<char> cut(linkBytes.begin(), linkBytes.begin() + 20);
    HintoraLinkManager linksCut(&boss);
    linksCut.SetLink(2, S("Kept"), S("kept.example"));
    EXPECT_NE(Read(linksCut, cut), kStreamStateGood);
    EXPECT_EQ(linksCut.GetLinkTitle(2), S("Kept"));
}

TEST(HintoraListStreamTest, IndexesOutOfRangeGiveEmptyStrings) {
    BareBoss boss;
    HintoraTipManager tips(&boss);
    tips.AddTip(S("3"), S("Only"), S("Text"));
    // With one tip, index 1 is one past the end and 1000 is far past it; both, like -1, give empty
    // strings.
    for (const int32 index : {-1, 1, 1000}) {
        EXPECT_EQ(tips.GetTipTitle(index), PMString()) << index;
        EXPECT_EQ(tips.GetTipNumber(index), PMString()) << index;
        EXPECT_EQ(tips.GetTipText(index), PMString()) << index;
        EXPECT_EQ(tips.GetShareURL(index), PMString()) << index;
    }
    HintoraLinkManager links(&boss);
    // The built-in title is taken first, so the checks can show that writes outside the range
    // leave it as it was.
    const PMString before = links.GetLinkTitle(5);
    // Index 6 is past the last link, so this write, like the one at -1, changes nothing.
    links.SetLink(6, S("Seventh"), S("seventh.example"));
    links.SetLink(-1, S("Before"), S("before.example"));
    EXPECT_EQ(links.GetLinkTitle(6), PMString());
    EXPECT_EQ(links.GetLinkTitle(-1), PMString());
    EXPECT_EQ(links.GetLinkTitle(5), before);
    for (int32 n = 0; n < kHintoraLinkCount; ++n) EXPECT_FALSE(links.GetLinkURL(n).IsEmpty()) << n;
    links.SetLink(0, S("Mine"), S("mine.example"));
    // Resetting brings back the built-in links, so the title set just before is gone.
    links.ResetLinks();
    EXPECT_NE(links.GetLinkTitle(0), S("Mine"));
}

TEST(HintoraListStreamTest, BannersNeedThreeSafeTexts) {
    BareBoss boss;
    HintoraBannerManager banners(&boss);
    // Each banner lacks one needed text or has an unsafe one: an empty hover picture, a path that
    // climbs with "..", a script URL, or an empty URL. None is added.
    banners.AddBanner(S("a.png"), S(""), S("www.example.com"), kFalse);
    banners.AddBanner(S("../a.png"), S("b.png"), S("www.example.com"), kFalse);
    banners.AddBanner(S("a.png"), S("b.png"), S("javascript:alert(1)"), kFalse);
    banners.AddBanner(S("a.png"), S("b.png"), S(""), kFalse);
    EXPECT_EQ(banners.GetBannerCount(), 0);
}

class HintoraListsInHostTest : public HintoraHostTest {};

TEST_F(HintoraListsInHostTest, ListsSurviveARestart) {
    Start();
    {
        // The pointers stay inside this block so they are released before `Quit` ends the run.
        InterfacePtr<IHintoraTipManager> tips = Tips();
        ASSERT_TRUE(tips);
        tips->ClearTips();
        tips->AddTip(S("42"), S("Kept"), S("Across runs"));
        Links()->SetLink(1, S("Mine"), S("mine.example"));
        ShowOnStartup()->Set(kFalse);
    }
    Quit();
    // The second run starts on the same host folder, so the lists come back from the saved
    // workspace.
    Start();
    InterfacePtr<IHintoraTipManager> tips = Tips();
    ASSERT_EQ(tips->GetTipCount(), 1);
    EXPECT_EQ(tips->GetTipNumber(0), S("Tip #42"));
    EXPECT_EQ(Links()->GetLinkTitle(1), S("Mine"));
}

TEST_F(HintoraListsInHostTest, AnEmptyBannerListPicksABuiltInBanner) {
    Start();
    InterfacePtr<IHintoraBannerManager> banners = Banners();
    ASSERT_TRUE(banners);
    // Twenty picks with the fixture's repeatable random numbers; every one, whichever built-in it
    // lands on, must be a 200 by 40 picture pair with a URL.
    for (int n = 0; n < 20; ++n) {
        PNGArt normal, hilite;
        PMString url;
        banners->PickBanner(&normal, &hilite, &url);
        EXPECT_TRUE(normal.IsValid());
        EXPECT_TRUE(hilite.IsValid());
        EXPECT_EQ(normal.GetWidth(), 200);
        EXPECT_EQ(normal.GetHeight(), 40);
        EXPECT_FALSE(url.IsEmpty());
        EXPECT_FALSE(url.IsTranslatable());
        // A built-in picture comes from the `#401` resource and not from a downloaded file, which
        // the source text shows.
        EXPECT_NE(normal.GetImage().Source().find("#401"), std::string::npos) << normal.GetImage().Source();
    }
}

}  // namespace
}  // namespace hintora_test
