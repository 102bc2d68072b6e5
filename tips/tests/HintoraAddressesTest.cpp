// The share address of a tip, and the checks feed addresses and picture names must pass.
#include <gtest/gtest.h>

#include <string>

#include "HintoraAddresses.h"

namespace hintora_test {
namespace {

// Expected strings are untranslatable, like the share address, which is checked for that below.
PMString S(const char* text) { return PMString(text, PMString::kNoTranslate); }

TEST(HintoraAddressesTest, ShareTextMakesEachDoubleLineFeedOneSpace) {
    EXPECT_EQ(HintoraAddresses::ShareText(S("A\n\nB")), S("A B"));
    // Pairs are replaced from left to right. In three newlines the first two become one space and
    // the third stays; four newlines become two spaces.
    EXPECT_EQ(HintoraAddresses::ShareText(S("A\n\n\nB")), S("A \nB"));
    EXPECT_EQ(HintoraAddresses::ShareText(S("A\n\n\n\nB")), S("A  B"));
    EXPECT_EQ(HintoraAddresses::ShareText(S("\n\nB")), S(" B"));  // the scan starts at the second character
    EXPECT_EQ(HintoraAddresses::ShareText(S("A\nB")), S("A\nB"));
}

TEST(HintoraAddressesTest, ShareAddressIsEncodedWithACheckOverThePlainText) {
    // "A B": 65 + 32 + 66 = 163.
    const PMString url = HintoraAddresses::ShareURL(S("12"), S("A\n\nB"));
    // The check is the character sum of the text after ShareText, times the multiplier, and the
    // text parameter carries that same text percent-encoded.
    EXPECT_EQ(
        url,
        PMString(std::string("www.quarnel.example/hintora/share.asp?action=tip&number=12&text=A%20B&code=") +
                 std::to_string(163 * kHintoraShareCheckMultiplier)));
    EXPECT_FALSE(url.IsTranslatable());

    // Letters, digits and "-_.~" pass unchanged; every other byte, the space included, becomes "%"
    // and two upper-case hex digits.
    EXPECT_EQ(HintoraAddresses::PercentEncode(S("a-z_0.9~ &=?/+")), S("a-z_0.9~%20%26%3D%3F%2F%2B"));
    // Non-ASCII characters are encoded byte by byte from their UTF-8 form, which is two bytes for
    // the first and three for the second.
    EXPECT_EQ(HintoraAddresses::PercentEncode(PMString(u"\u00E9\u20AC")), S("%C3%A9%E2%82%AC"));
    EXPECT_EQ(HintoraAddresses::PercentEncode(S("\n")), S("%0A"));
}

TEST(HintoraAddressesTest, CheckValueWrapsIn32Bits) {
    // 0xFFFF per unit: enough units overflow a signed 32-bit product; the value wraps instead.
    const PMString text(std::u16string(70000, u'\uFFFF'));
    // 70000 × 0xFFFF alone is above the signed 32-bit range, so the expected value is the unsigned
    // product modulo 2^32, read back as int32.
    const uint32 expected = 70000u * 0xFFFFu * kHintoraShareCheckMultiplier;
    EXPECT_EQ(HintoraAddresses::ShareCheckValue(text), static_cast<int32>(expected));
    // A character outside the basic plane counts once, as its code point.
    EXPECT_EQ(HintoraAddresses::ShareCheckValue(PMString(u"\U0001F600")),
              static_cast<int32>(0x1F600u * kHintoraShareCheckMultiplier));
}

// Accepted: no scheme, or http/https in any letter case, where a host and port count as no scheme.
// Refused: any other scheme, a space or control character, and the empty string.
TEST(HintoraAddressesTest, OnlyWebAddressesAreAccepted) {
    struct Case {
        const char* url;
        bool ok;
    };
    const Case cases[] = {
        {"www.example.com", true},        {"www.example.com/a?b=c", true},
        {"http://www.example.com", true}, {"HTTPS://www.example.com", true},
        {"127.0.0.1:8080/x", true},  // a port is no scheme
        {"localhost:8080", true},         {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},    {"ftp://example.com", false},
        {"mailto:a@b.example", false},    {"www.example.com/a b", false},
        {"www.example.com/\x01", false},  {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(HintoraAddresses::IsAcceptableURL(S(c.url)), c.ok) << c.url;
}

// A name passes only when it ends in ".png" in any letter case after a non-empty stem, and holds
// no slash, backslash, colon, "..", or tab.
TEST(HintoraAddressesTest, OnlyPlainPictureNamesAreFetched) {
    struct Case {
        const char* name;
        bool ok;
    };
    const Case cases[] = {
        {"banner.png", true},  {"Banner-1.PNG", true}, {"a.Png", true},     {".png", false},
        {"banner.gif", false}, {"../x.png", false},    {"a/b.png", false},  {"a\\b.png", false},
        {"c:x.png", false},    {"a..b.png", false},    {"a\tb.png", false}, {"banner.png.exe", false},
    };
    for (const Case& c : cases) EXPECT_EQ(HintoraAddresses::IsPlainPictureName(S(c.name)), c.ok) << c.name;
}

}  // namespace
}  // namespace hintora_test
