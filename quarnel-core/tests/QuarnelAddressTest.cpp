// Which addresses the core plug-in accepts, how it completes them, and which of them count as
// the maker's and follow the server setting.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "QuarnelAddress.h"

namespace {

struct ParseCase {
    const char* text;
    const char* expected;  // null: refused
};

class QuarnelAddressParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(QuarnelAddressParse, AcceptsOnlyHttpAndHttpsAndCompletesTheScheme) {
    const ParseCase& c = GetParam();
    const std::optional<QuarnelAddress> address = QuarnelAddress::Parse(c.text);
    if (!c.expected) {
        EXPECT_FALSE(address) << c.text << " gave " << address->ToString();
        return;
    }
    ASSERT_TRUE(address) << c.text;
    EXPECT_EQ(address->ToString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuarnelAddressParse,
    ::testing::Values(
        ParseCase{"http://quarnel.example/zeplo/zeplo.xml", "http://quarnel.example/zeplo/zeplo.xml"},
        ParseCase{"HTTPS://Quarnel.example/a?b=c#d", "https://Quarnel.example/a?b=c#d"},
        ParseCase{"quarnel.example/hintora/tips.xml", "http://quarnel.example/hintora/tips.xml"},
        ParseCase{"  quarnel.example \n", "http://quarnel.example"},
        ParseCase{"//quarnel.example/x", "http://quarnel.example/x"},
        // A colon before digits is a port, not a scheme.
        ParseCase{"localhost:8080/feed", "http://localhost:8080/feed"},
        ParseCase{"127.0.0.1:8080", "http://127.0.0.1:8080"},
        ParseCase{"http://[::1]:8080/x", "http://[::1]:8080/x"}, ParseCase{"file:///etc/passwd", nullptr},
        ParseCase{"javascript:alert(1)", nullptr}, ParseCase{"mailto:someone@quarnel.example", nullptr},
        ParseCase{"ftp://quarnel.example/x", nullptr}, ParseCase{"http:quarnel.example", nullptr},
        ParseCase{"http://", nullptr}, ParseCase{"", nullptr}, ParseCase{"/just/a/path", nullptr},
        ParseCase{"http://quarnel.example/a b", nullptr}, ParseCase{"http://quarnel.example/\x01", nullptr},
        ParseCase{"http://[::1/x", nullptr}));

TEST(QuarnelAddress, MakersAddressesAreTheServerAndNamesBelowIt) {
    EXPECT_TRUE(QuarnelAddress::Parse("quarnel.example/x")->IsMakers());
    EXPECT_TRUE(QuarnelAddress::Parse("https://www.Quarnel.Example:8443/x")->IsMakers());
    EXPECT_TRUE(QuarnelAddress::Parse("http://user@update.quarnel.example/x")->IsMakers());
    EXPECT_FALSE(QuarnelAddress::Parse("notquarnel.example/x")->IsMakers());
    EXPECT_FALSE(QuarnelAddress::Parse("quarnel.example.evil.test/x")->IsMakers());
    EXPECT_FALSE(QuarnelAddress::Parse("http://quarnel.example@evil.test/x")->IsMakers());
}

TEST(QuarnelAddress, ServerSettingMovesOnlyTheMakersAddresses) {
    const std::string server = "http://127.0.0.1:8080";
    EXPECT_EQ(ResolveDownloadAddress("https://www.quarnel.example/zeplo/zeplo.xml?x=1", server)->ToString(),
              "http://127.0.0.1:8080/zeplo/zeplo.xml?x=1");
    EXPECT_EQ(ResolveDownloadAddress("quarnel.example/hintora/a.png", "127.0.0.1:9/")->ToString(),
              "http://127.0.0.1:9/hintora/a.png");
    EXPECT_EQ(ResolveDownloadAddress("http://other.example/x", server)->ToString(), "http://other.example/x");
    // "maker" asks for the addresses as they are.
    EXPECT_EQ(ResolveDownloadAddress("quarnel.example/x", "maker")->ToString(), "http://quarnel.example/x");
    EXPECT_EQ(ResolveDownloadAddress("http://other.example/x", "maker")->ToString(),
              "http://other.example/x");
    // No server set: nothing is fetched, the maker's addresses or any other.
    for (const char* address : {"quarnel.example/x", "https://www.quarnel.example/y",
                                "http://other.example/x", "http://127.0.0.1:8080/x"})
        EXPECT_FALSE(ResolveDownloadAddress(address, "")) << address;
    // A setting that is not a bare http(s) server fails the maker's downloads rather than
    // sending them somewhere unintended.
    EXPECT_FALSE(ResolveDownloadAddress("quarnel.example/x", "ftp://127.0.0.1"));
    EXPECT_FALSE(ResolveDownloadAddress("quarnel.example/x", "http://127.0.0.1/mirror"));
    EXPECT_FALSE(ResolveDownloadAddress("javascript:alert(1)", server));
}

}  // namespace
