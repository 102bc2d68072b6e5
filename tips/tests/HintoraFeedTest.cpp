// Reading the feed into the lists, the update command and the start-up rule, against a running
// host whose downloads a local server answers.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "CmdUtils.h"
#include "FeedCache.h"
#include "HintoraHostFixture.h"
#include "HintoraUpdateCmd.h"
#include "IDialogMgr.h"
#include "IApplication.h"

namespace hintora_test {
namespace {

using quarnel_test::CannedResponse;
using quarnel_test::TestHttpServer;

// Untranslatable, matching the strings the managers answer.
PMString S(const char* text) { return PMString(text, PMString::kNoTranslate); }

// Puts the XML declaration and the root element around a feed body.
std::string Feed(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<hintora>" + body + "</hintora>";
}

// Each test starts the host itself, so it can first set up a server, the feed address or a
// shortcut set.
class HintoraFeedTest : public HintoraHostTest {
protected:
    bool Parse(const std::string& xml) {
        // Returns false for a rejected feed, which leaves the lists as they were.
        return HintoraUpdateCmd::ParseFeed(Workspace().get(), xml.data(), xml.size());
    }
    std::vector<std::string> Titles() const {
        std::vector<std::string> out;
        InterfacePtr<IHintoraTipManager> tips = Tips();
        // Titles come in list order, which is the feed order of the kept tips.
        for (int32 n = 0; n < tips->GetTipCount(); ++n) out.push_back(tips->GetTipTitle(n).GetUTF8String());
        return out;
    }
    std::string Text(int32 index) const { return Tips()->GetTipText(index).GetUTF8String(); }
    // Runs the update command through the command processor and answers its error code.
    static ErrorCode RunUpdate() {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kHintoraUpdateCmdBoss));
        return CmdUtils::ProcessCommand(cmd.get());
    }
    // Writes a shortcut set under the host's root, called here before Start. The file has a header
    // line, then one line per shortcut: action ID, context and keys, separated by tabs.
    void WriteBuiltInSet(const std::vector<std::string>& lines) {
        const std::filesystem::path folder = RootDir() / "Application/Presets" / "InDesign Shortcut Sets";
        std::filesystem::create_directories(folder);
        std::ofstream out(folder / "Default.indk");
        out << "PAGEHOST-SHORTCUT-SET 1\n";
        for (const std::string& line : lines) out << line << "\n";
    }
};

TEST_F(HintoraFeedTest, FiltersKeepOnlyTipsForThisHost) {
    Start();
    ASSERT_TRUE(Parse(Feed(R"(
        <tip id="1" title="Plain"><p>One</p></tip>
        <tip id="2" title="InCopy only" application="incopy"><p>Dropped words</p></tip>
        <tip id="3" title="InDesign only" application="indesign"><p>Kept</p></tip>
        <tip id="4" title="Mac only" platform="mac"><p>Dropped</p></tip>
        <tip id="5" title="Windows" platform="win"><p>Kept</p></tip>
        <tip id="6" title="Old host" version-from="4" version-to="4"><p>Dropped</p></tip>
        <tip id="7" title="Since four" version-from="4.0.1"><p>Kept</p></tip>
        <tip id="8" title="Until nine" version-to="9"><p>Kept</p></tip>
        <tip id="9" title="Far future" version-from="7"><p>Dropped</p></tip>
        <tip id="10"><p>No title: not stored</p></tip>
        <tip id="11" title="After dropped"><p>Clean</p></tip>
    )")));
    // Kept: no filter, the matching application, Windows, versions from 4.0.1, and versions up to
    // 9. Dropped: the other application, Mac, version 4 only, versions from 7, and the tip without
    // a title.
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Plain", "InDesign only", "Windows", "Since four",
                                                  "Until nine", "After dropped"}));
    // A dropped tip leaves no trace in the next one.
    EXPECT_EQ(Text(5), "Clean");
    // The number label carries the feed's id, not the tip's position.
    EXPECT_EQ(Tips()->GetTipNumber(5), S("Tip #11"));
}

TEST_F(HintoraFeedTest, InCopyKeepsItsOwnTips) {
    // Both locale words pass the feed rules' locale check, so only application="incopy" tips stay.
    for (const int32_t word : {0x0200, 0xFF00}) {
        Start(word);
        ASSERT_TRUE(Parse(Feed(R"(<tip id="1" title="InCopy" application="incopy"><p>a</p></tip>
                                  <tip id="2" title="InDesign" application="indesign"><p>b</p></tip>)")));
        EXPECT_EQ(Titles(), std::vector<std::string>{"InCopy"}) << std::hex << word;
        // Quitting before the next Start gives each locale word a fresh session.
        Quit();
    }
}

TEST_F(HintoraFeedTest, ParagraphsAndShortcutsMakeTheText) {
    Start();
    ASSERT_TRUE(Parse(Feed(R"(
        <tip id="1" title="Text">stray <p>  Press
             the  <shortcut win="Ctrl+K" mac="Cmd+K"/>  key  </p><p>Second<shortcut action-id="0"/> paragraph</p></tip>
        <tip id="2" title="Unknown"><p>Use <shortcut action-id="0x1"/><shortcut action-id="123456"/>.</p></tip>
    )")));
    // Text outside a paragraph is dropped and runs of spaces and line breaks collapse. A shortcut
    // uses its Windows keys, action ID 0 adds nothing, and paragraphs are joined by an empty line.
    EXPECT_EQ(Text(0), "Press the Ctrl+K key\n\nSecond paragraph");
    // "0x1" reads as 0 and adds nothing; 123456 is no known action, so the placeholder text takes
    // its place.
    EXPECT_EQ(Text(1), "Use (Shortcut underfined).");
}

TEST_F(HintoraFeedTest, ShortcutsComeFromTheCurrentSet) {
    struct Case {
        std::vector<std::string> set;
        std::string text;
    };
    // One shortcut stands alone; three are joined by commas, with "or" before the last.
    const Case cases[] = {
        {{"0xF3000\tDefaultContext\tCtrl+F5"}, "Press Ctrl+F5."},
        {{"0xF3000\tDefaultContext\tCtrl+F5", "0xF3000\tDefaultContext\tShift+F6",
          "0xF3000\tDefaultContext\tF7"},
         "Press Ctrl+F5, Shift+F6 or F7."},
    };
    for (const Case& c : cases) {
        WriteBuiltInSet(c.set);
        Start();
        // Two parts that add up to the tips action.
        ASSERT_TRUE(Parse(
            Feed(R"(<tip id="1" title="T"><p>Press <shortcut action-id="0xF2000 0x1000"/>.</p></tip>)")));
        // The set gives its keys to 0xF3000, which is 0xF2000 + 0x1000.
        EXPECT_EQ(Text(0), c.text);
        // Quitting lets the next case start a session with the rewritten set.
        Quit();
    }
}

TEST_F(HintoraFeedTest, LinksAndBannersAreCheckedBeforeTheyAreKept) {
    TestHttpServer server({{"/hintora/good.png", CannedResponse::Ok("picture")},
                           {"/hintora/good-over.png", CannedResponse::Ok("over")},
                           {"/hintora/other.png", CannedResponse::Ok("other")}});
    Serve(server.Url());
    Start();
    // The built-in third address is read before the feed replaces anything.
    const PMString builtInThird = Links()->GetLinkURL(2);
    // A changed first link shows that the feed starts over from the built-in links.
    Links()->SetLink(0, S("Changed"), S("changed.example"));
    // Link id N fills index N − 1, so id 2 goes to index 1. Id 3's address is refused, so index 2
    // stays built-in, and ids 7 and 0 are out of range and ignored. Only the first banner passes;
    // the others have a path in a name, a file address, or a picture the server lacks.
    ASSERT_TRUE(Parse(Feed(R"F(
        <link id="2" title="Two" url="two.example/page"/>
        <link id="3" title="Script" url="javascript:alert(1)"/>
        <link id="7" title="Seven" url="seven.example"/>
        <link id="0" title="Zero" url="zero.example"/>
        <banner url="www.example.com/ad" img-normal="good.png" img-hilite="good-over.png"/>
        <banner url="www.example.com/ad" img-normal="../evil.png" img-hilite="good-over.png"/>
        <banner url="file:///etc/passwd" img-normal="other.png" img-hilite="other.png"/>
        <banner url="www.example.com/ad" img-normal="missing.png" img-hilite="good.png"/>
        <tip id="1" title="T"><p>x</p></tip>
    )F")));
    InterfacePtr<IHintoraLinkManager> links = Links();
    EXPECT_NE(links->GetLinkTitle(0), S("Changed"));  // the feed starts from the built-in links
    EXPECT_EQ(links->GetLinkTitle(1), S("Two"));
    EXPECT_EQ(links->GetLinkURL(1), S("two.example/page"));
    EXPECT_EQ(links->GetLinkURL(2), builtInThird);
    for (int32 n = 0; n < kHintoraLinkCount; ++n) {
        EXPECT_NE(links->GetLinkTitle(n), S("Seven"));
        EXPECT_NE(links->GetLinkTitle(n), S("Zero"));
    }
    InterfacePtr<IHintoraBannerManager> banners = Banners();
    // When either picture fails to fetch, the banner is not kept.
    ASSERT_EQ(banners->GetBannerCount(), 1);
    PMString normal, hilite, url;
    banners->GetBanner(0, &normal, &hilite, &url);
    EXPECT_EQ(normal, S("good.png"));
    // An empty path means there is no cached file.
    ASSERT_FALSE(CachedPicture("good.png").empty());
    std::ifstream in(CachedPicture("good.png"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "picture");
    // Refused names and addresses were never fetched; the failed one left no partial file.
    for (const std::string& request : server.Requests()) {
        EXPECT_EQ(request.find("evil"), std::string::npos);
        EXPECT_EQ(request.find("other"), std::string::npos);
    }
    EXPECT_TRUE(CachedPicture("missing.png").empty());
    EXPECT_TRUE(CachedPicture("missing.png.download").empty());
}

TEST_F(HintoraFeedTest, AFailedPictureDownloadKeepsTheCachedOne) {
    TestHttpServer server(
        {{"/hintora/a.png", CannedResponse::Ok("first")}, {"/hintora/b.png", CannedResponse::Ok("b")}});
    Serve(server.Url());
    Start();
    InterfacePtr<IHintoraBannerManager> banners = Banners();
    // The first call fetches both pictures into the cache.
    banners->AddBanner(S("a.png"), S("b.png"), S("www.example.com"), kTrue);
    ASSERT_EQ(banners->GetBannerCount(), 1);
    // An unused port makes every fetch fail.
    Serve("http://127.0.0.1:" + std::to_string(TestHttpServer::UnusedPort()));
    // The address differs, so this is a second banner. Its failed fetch adds nothing, and a.png
    // keeps its first content.
    banners->AddBanner(S("a.png"), S("b.png"), S("www.example.com/2"), kTrue);
    EXPECT_EQ(banners->GetBannerCount(), 1);
    std::ifstream in(CachedPicture("a.png"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "first");
}

TEST_F(HintoraFeedTest, FailedFetchesStopTheSessionsFetchingAndTheNextSessionFetchesAgain) {
    TestHttpServer server(
        {{"/hintora/a.png", CannedResponse::Ok("a")}, {"/hintora/b.png", CannedResponse::Ok("b")}});
    // Without Serve, every fetch fails.
    Start();
    InterfacePtr<IHintoraBannerManager> banners = Banners();
    // The server is down: each banner fails at its first picture, until the session gives up.
    for (int n = 0; n < feedcache::kMaxFailedPicturesPerSession; ++n)
        banners->AddBanner(S("a.png"), S("b.png"), S("www.example.com"), kTrue);
    Serve(server.Url());
    // Once the session's cap is reached, even a running server gets no request.
    banners->AddBanner(S("a.png"), S("b.png"), S("www.example.com"), kTrue);
    EXPECT_EQ(banners->GetBannerCount(), 0);
    EXPECT_TRUE(server.Requests().empty());

    // The interface is released before Restart ends the session it belongs to.
    banners.reset();
    Restart();
    banners = Banners();
    banners->AddBanner(S("a.png"), S("b.png"), S("www.example.com"), kTrue);
    EXPECT_EQ(banners->GetBannerCount(), 1);
    // A new session counts from zero, so both pictures are fetched: two requests.
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(HintoraFeedTest, FirstStartOfflineFillsTheBuiltInTips) {
    Start();
    InterfacePtr<IHintoraTipManager> tips = Tips();
    // 100 tips, three of them for version 4 only.
    ASSERT_EQ(tips->GetTipCount(), 97);
    std::set<std::string> ids;
    for (int32 n = 0; n < tips->GetTipCount(); ++n) {
        const std::string id = tips->GetTipID(n).GetUTF8String();
        // Ids lie in 1..1921 and are all distinct, so 97 tips give 97 ids.
        EXPECT_GE(std::stoi(id), 1);
        EXPECT_LE(std::stoi(id), 1921);
        ids.insert(id);
        EXPECT_FALSE(tips->GetTipText(n).IsEmpty());
    }
    EXPECT_EQ(ids.size(), 97u);
    // The update time is stored as the low 32 bits of the clock, though no feed was fetched.
    EXPECT_EQ(UpdateTime()->Get(), pagehost::clock::Low32(kNow));
}

TEST_F(HintoraFeedTest, TheServedFeedReplacesTheLists) {
    TestHttpServer server({{"/hintora/hintora.xml",
                            CannedResponse::Ok(Feed(R"(<tip id="5" title="Served"><p>From the server</p></tip>
                                                       <link id="1" title="Served link" url="served.example"/>)"))}});
    Serve(server.Url());
    Start();
    EXPECT_EQ(Titles(), std::vector<std::string>{"Served"});
    EXPECT_EQ(Links()->GetLinkTitle(0), S("Served link"));
    // Only the feed is requested.
    EXPECT_EQ(server.Requests(), std::vector<std::string>{"/hintora/hintora.xml"});
}

TEST_F(HintoraFeedTest, AFeedWithoutTipsFallsBackToTheBuiltInOne) {
    TestHttpServer server({{"/hintora/hintora.xml", CannedResponse::Ok(Feed(""))}});
    Serve(server.Url());
    Start();
    // A feed with no tips is not kept, and the built-in tips fill the list.
    EXPECT_EQ(Tips()->GetTipCount(), 97);
}

TEST_F(HintoraFeedTest, ARejectedFeedKeepsTheListsAsTheyWere) {
    Start();
    ASSERT_TRUE(Parse(Feed(R"(<tip id="1" title="Before"><p>x</p></tip>
                              <link id="1" title="Before link" url="before.example"/>)")));
    // Cut off part way: the feed's reset and its first tip must not stay.
    EXPECT_FALSE(Parse("<hintora><tip id=\"2\" title=\"Half\"><p>y</p></tip><tip id=\"3\""));
    EXPECT_EQ(Titles(), std::vector<std::string>{"Before"});
    EXPECT_EQ(Links()->GetLinkTitle(0), S("Before link"));
    // A rejected feed sets no global error.
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);

    // The same through the update command, whose time is stored all the same.
    TestHttpServer server(
        {{"/hintora/hintora.xml", CannedResponse::Ok("<hintora><tip title=\"Bad\"><p></hintora>")}});
    Serve(server.Url());
    pagehost::clock::AdvanceFixedTime(100);
    // The command succeeds though its feed is rejected, and it stores the time 100 seconds on.
    EXPECT_EQ(RunUpdate(), kSuccess);
    EXPECT_EQ(Titles(), std::vector<std::string>{"Before"});
    EXPECT_EQ(UpdateTime()->Get(), pagehost::clock::Low32(kNow + 100));
}

TEST_F(HintoraFeedTest, AFullBufferIsParsedToItsEnd) {
    // Exactly the buffer's size and no zero byte: parsed over exactly that length.
    std::string full = Feed(R"(<tip id="1" title="Full"><p>x</p></tip>)");
    // Spaces before the closing tag pad the feed to exactly kBufferSize bytes.
    full.insert(full.size() - std::string("</hintora>").size(),
                std::string(HintoraUpdateCmd::kBufferSize - full.size(), ' '));
    ASSERT_EQ(full.size(), HintoraUpdateCmd::kBufferSize);
    // The same length with the end cut off is rejected.
    std::string cut = full.substr(0, full.size() - 3) + "   ";
    TestHttpServer server(
        {{"/hintora/hintora.xml", CannedResponse::Ok(full)}, {"/cut.xml", CannedResponse::Ok(cut)}});
    Serve(server.Url());
    Start();
    // Start fetched the full-size feed and kept its tip.
    EXPECT_EQ(Titles(), std::vector<std::string>{"Full"});

    ASSERT_TRUE(Parse(Feed(R"(<tip id="2" title="Before"><p>x</p></tip>)")));
    // The cut text is parsed directly; "/cut.xml" is never requested.
    EXPECT_FALSE(HintoraUpdateCmd::ParseFeed(Workspace().get(), cut.data(), cut.size()));
    EXPECT_EQ(Titles(), std::vector<std::string>{"Before"});
}

TEST_F(HintoraFeedTest, TheFeedIsFetchedWhenTheIntervalHasPassed) {
    TestHttpServer server(
        {{"/hintora/hintora.xml", CannedResponse::Ok(Feed(R"(<tip id="5" title="T"><p>x</p></tip>)"))}});
    Serve(server.Url());
    Start();
    Quit();
    ASSERT_EQ(server.Requests().size(), 1u);
    // The core plug-in's default interval is seven days.
    SetNow(kNow + 7 * 86400);
    Start();
    Quit();
    // At exactly seven days the feed is not yet due; the interval must be passed.
    EXPECT_EQ(server.Requests().size(), 1u);
    SetNow(kNow + 7 * 86400 + 1);
    Start();
    // One second later, Start fetches again.
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(HintoraFeedTest, TheDialogOpensAtStartUpOnlyWhenWanted) {
    Start();
    // True while a tips dialog is open in the session.
    auto openDialogs = [&] {
        InterfacePtr<IApplication> app(host_->Session()->QueryApplication());
        InterfacePtr<IDialogList> dialogs(app, UseDefaultIID());
        return dialogs->FindDialog(kHintoraTipDialogBoss) != nullptr;
    };
    // A first start shows the tips (the flag's default), as every start while it is on.
    EXPECT_EQ(openDialogs(), ShowOnStartup()->Get() != kFalse);
    ShowOnStartup()->Set(kFalse);
    Quit();
    Start();
    // With the flag off, Start opens no dialog. Once it is turned on again, the next Start opens
    // one.
    EXPECT_FALSE(openDialogs());
    ShowOnStartup()->Set(kTrue);
    Quit();
    Start();
    EXPECT_TRUE(openDialogs());
}

}  // namespace
}  // namespace hintora_test
