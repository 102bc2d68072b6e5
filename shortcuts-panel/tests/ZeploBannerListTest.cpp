// The banner list's stream and the conversions of lists saved by Zeplo Panel 1.0 and 1.1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IPMStream.h"
#include "InterfacePtr.h"
#include "StreamUtil.h"
#include "ZeploBannerList.h"
#include "ZeploConversionProvider.h"
#include "ZeploID.h"

namespace {

// Bytes of an int32 count followed by the given strings, as the host streams them.
std::vector<char> Stream(int32 count, const std::vector<std::string>& texts) {
    // 4096 bytes leave room for every list these tests build; the vector is cut to the written
    // length afterwards.
    std::vector<char> buffer(4096, 0);
    InterfacePtr<IPMStream> out(StreamUtil::CreatePointerStreamWrite(buffer.data(), buffer.size()));
    out->XferInt32(count);
    for (const std::string& text : texts) {
        PMString value(text.c_str(), PMString::kNoTranslate);
        value.ReadWrite(out.get());
    }
    buffer.resize(static_cast<size_t>(out->Tell()));
    return buffer;
}

// Runs conversion `index` over `in`; the converted bytes, or nothing when it refused.
bool Convert(int32 index, const std::vector<char>& in, std::vector<char>& converted) {
    // The provider is made without a boss; only its conversion method is used here.
    ZeploConversionProvider provider(nullptr);
    converted.assign(4096, 0);
    InterfacePtr<IPMStream> from(StreamUtil::CreatePointerStreamRead(in.data(), in.size()));
    InterfacePtr<IPMStream> to(StreamUtil::CreatePointerStreamWrite(converted.data(), converted.size()));
    if (!provider.ConvertImplementation(index, kZeploBannerListImpl, from.get(), to.get())) return false;
    // Only an accepted conversion trims `converted` to the bytes actually written.
    converted.resize(static_cast<size_t>(to->Tell()));
    return true;
}

std::vector<std::vector<std::string>> Read(const std::vector<char>& bytes, bool* good = nullptr) {
    ZeploBannerList list(nullptr);
    InterfacePtr<IPMStream> in(StreamUtil::CreatePointerStreamRead(bytes.data(), bytes.size()));
    list.ReadWrite(in.get(), kZeploBannerListImpl);
    // The stream state shows whether reading ran short or met a bad count; banners read before
    // that point are still returned.
    if (good) *good = in->GetStreamState() == kStreamStateGood;
    std::vector<std::vector<std::string>> banners;
    for (int32 n = 0; n < list.GetBannerCount(); ++n) {
        const ZeploBanner* b = list.GetNthBanner(n);
        banners.push_back({b->normal.GetUTF8String(), b->rollover.GetUTF8String(), b->link.GetUTF8String(),
                           b->tip.GetUTF8String()});
    }
    return banners;
}

TEST(ZeploBannerListTest, ListsOfOneDotZeroAndOneDotOneReadAsFourStringBanners) {
    std::vector<char> v11;
    std::vector<char> v12;
    // Conversion 0 takes three strings per banner (image, link, tip) and conversion 1 takes four;
    // the single image fills both the normal and rollover slots, as `want` shows.
    ASSERT_TRUE(
        Convert(0, Stream(2, {"a.png", "www.quarnel.example/a", "Tip A", "b.png", "b.example", ""}), v11));
    ASSERT_TRUE(Convert(1, v11, v12));
    const std::vector<std::vector<std::string>> want = {{"a.png", "a.png", "www.quarnel.example/a", "Tip A"},
                                                        {"b.png", "b.png", "b.example", ""}};
    EXPECT_EQ(Read(v12), want);

    // Input already in the four-string form passes conversion 1 byte for byte.
    std::vector<char> copied;
    const std::vector<char> v11Written = Stream(1, {"n.png", "r.png", "l", "t"});
    ASSERT_TRUE(Convert(1, v11Written, copied));
    EXPECT_EQ(copied, v11Written);
}

TEST(ZeploBannerListTest, ADamagedListStopsWithWhatWasWhole) {
    std::vector<char> converted;
    // Each is refused: a negative count, two banners announced with four of the six strings they
    // need, and a count far beyond what the bytes hold.
    EXPECT_FALSE(Convert(0, Stream(-1, {}), converted));
    EXPECT_FALSE(Convert(0, Stream(2, {"a.png", "l", "t", "b.png"}), converted));
    EXPECT_FALSE(Convert(1, Stream(1000000, {"a.png", "r.png", "l", "t"}), converted));

    bool good = true;
    // Three banners are announced and five strings given, so the second banner is cut off; the
    // stream ends bad and only the first banner is kept.
    const auto banners = Read(Stream(3, {"a.png", "r.png", "l", "t", "b.png"}), &good);
    EXPECT_FALSE(good);
    EXPECT_EQ(banners, (std::vector<std::vector<std::string>>{{"a.png", "r.png", "l", "t"}}));
    // A negative count also leaves the stream bad.
    Read(Stream(-5, {}), &good);
    EXPECT_FALSE(good);
}

}  // namespace
