// The feed's rules as pure functions: versions, product and platform filters, action IDs,
// paragraph clean-up, shortcut joining and the update rule.
#include <gtest/gtest.h>

#include <climits>

#include "HintoraFeedRules.h"

namespace hintora_test {
namespace {

PMString S(const char* text) { return PMString(text, PMString::kNoTranslate); }

TEST(HintoraFeedRulesTest, VersionBoundsCompareNumberByNumber) {
    struct Case {
        const char* from;
        const char* to;
        HintoraVersion app;
        bool kept;
    };
    const Case cases[] = {
        {"4.0.1", "9", {4, 0, 0}, false},  // below the lower bound's third number
        {"4.0.1", "9", {4, 0, 1}, true},
        {"4.0.1", "9", {4, 1, 0}, true},  // a higher minor wins over a lower third number
        {"1", "4.0.3", {4, 0, 4}, false},
        {"1", "4", {4, 9, 9}, true},  // missing numbers of an upper bound count 9
        {"4", "4", {6, 0, 0}, false},
        {"4", "3", {4, 0, 0}, false},  // an empty range keeps nothing
        {"1", "9", {6, 0, 0}, true},   // the defaults
        {"6", "6", {6, 0, 0}, true},
    };
    for (const Case& c : cases) {
        const HintoraVersion from = HintoraFeedRules::ReadVersion(S(c.from), 0);
        const HintoraVersion to = HintoraFeedRules::ReadVersion(S(c.to), 9);
        EXPECT_EQ(HintoraFeedRules::IsVersionInRange(from, c.app, to), c.kept)
            << c.from << " to " << c.to << " at " << c.app.major << "." << c.app.minor << "." << c.app.third;
    }
    // Positions 0, 2 and 4, whatever stands between them.
    const HintoraVersion read = HintoraFeedRules::ReadVersion(S("5x7y2"), 0);
    EXPECT_EQ(read.major, 5);
    EXPECT_EQ(read.minor, 7);
    EXPECT_EQ(read.third, 2);
}

TEST(HintoraFeedRulesTest, ProductAndPlatformFilters) {
    for (const uint16 word : {0x0200, 0x02FF, 0xFF00, 0xFF09})
        EXPECT_TRUE(HintoraFeedRules::IsInCopyLocale(word)) << std::hex << word;
    for (const uint16 word : {0x0100, 0x0002, 0x00FF, 0x0300})
        EXPECT_FALSE(HintoraFeedRules::IsInCopyLocale(word)) << std::hex << word;

    EXPECT_FALSE(HintoraFeedRules::KeepsApplication(S("incopy"), false));
    EXPECT_TRUE(HintoraFeedRules::KeepsApplication(S("incopy"), true));
    EXPECT_TRUE(HintoraFeedRules::KeepsApplication(S("indesign"), false));
    EXPECT_FALSE(HintoraFeedRules::KeepsApplication(S("indesign"), true));
    EXPECT_TRUE(HintoraFeedRules::KeepsApplication(S("any"), true));
    EXPECT_TRUE(HintoraFeedRules::KeepsApplication(S("InCopy"), false));  // compared as written

    EXPECT_FALSE(HintoraFeedRules::KeepsPlatform(S("mac")));
    EXPECT_TRUE(HintoraFeedRules::KeepsPlatform(S("win")));
    EXPECT_TRUE(HintoraFeedRules::KeepsPlatform(S("any")));
}

TEST(HintoraFeedRulesTest, ActionIDsAreSummedFromTheirParts) {
    struct Case {
        const char* value;
        int32 id;
    };
    const Case cases[] = {
        {"0x1d026", 0x1D026}, {"0X1D026", 0x1D026}, {"0x1", 0},  // three characters: decimal, no digits read
        {"100 0x20", 132},    {"119299", 119299},   {"", 0},    {"abc", 0}, {"0x1d02a 100", 0x1D02A + 100},
        {"7  8", 15},         // an empty part between two spaces counts 0
        {"0xFFFFFFFF 2", 1},  // the sum wraps in 32 bits
    };
    for (const Case& c : cases) EXPECT_EQ(HintoraFeedRules::ParseActionID(S(c.value)), c.id) << c.value;
}

TEST(HintoraFeedRulesTest, ParagraphsAreCleanedUp) {
    EXPECT_EQ(HintoraFeedRules::CleanParagraph(S("  Press\n   the  key  ")), S("Press the key"));
    EXPECT_EQ(HintoraFeedRules::CleanParagraph(S("\tA\r\nB")), S("AB"));
    EXPECT_EQ(HintoraFeedRules::CleanParagraph(S("one  \t two")), S("one two"));
    EXPECT_EQ(HintoraFeedRules::CleanParagraph(S("   ")), S(""));
}

TEST(HintoraFeedRulesTest, ShortcutsAreJoinedWithOrBeforeTheLast) {
    const PMString texts[] = {S("Ctrl+A"), S("F5"), S("Shift+B")};
    EXPECT_EQ(HintoraFeedRules::JoinShortcuts(texts, 1), S("Ctrl+A"));
    EXPECT_EQ(HintoraFeedRules::JoinShortcuts(texts, 2), S("Ctrl+A or F5"));
    EXPECT_EQ(HintoraFeedRules::JoinShortcuts(texts, 3), S("Ctrl+A, F5 or Shift+B"));
}

TEST(HintoraUpdateRuleTest, DueAfterTheIntervalOnly) {
    constexpr int32 stored = 1700000000;
    constexpr int64 week = 7 * 86400;
    EXPECT_FALSE(HintoraUpdateRule::IsDue(5, 7, stored, stored + week));
    EXPECT_TRUE(HintoraUpdateRule::IsDue(5, 7, stored, stored + week + 1));
    EXPECT_FALSE(HintoraUpdateRule::IsDue(5, 0, stored, stored + 100 * week));
    EXPECT_FALSE(HintoraUpdateRule::IsDue(5, -3, stored, stored + 100 * week));
    // An empty list is always due, whatever the interval.
    EXPECT_TRUE(HintoraUpdateRule::IsDue(0, 0, stored, stored));
    EXPECT_TRUE(HintoraUpdateRule::IsDue(0, 7, stored, stored));
    // The stored time plus the interval wraps in 32 bits: past the end of 32-bit time the sum
    // turns negative and any later time is due.
    EXPECT_TRUE(HintoraUpdateRule::IsDue(5, 7, INT_MAX - 10, int64{INT_MAX} - 5));
    // A huge interval wraps too instead of overflowing.
    EXPECT_TRUE(HintoraUpdateRule::IsDue(5, INT_MAX, stored, stored + 1));
}

}  // namespace
}  // namespace hintora_test
