// The text checks of a story: the pass over its characters (spaces, dashes, brackets,
// punctuation) rule by rule, local formatting, runts and overset text.
#include <gtest/gtest.h>

#include "NimbalHostTest.h"

namespace nimbal_test {
namespace {

class TextChecksTest : public NimbalHostTest {
protected:
    // The errors of a story holding `text` (YAML double-quoted, without the final return), with
    // only the check `only` on.
    std::vector<Found> StoryErrors(const std::string& text, bool16 NimbalOptionValues::*only) {
        OnlyCheck(only);
        IDataBase* db = Open("stories:\n  - text: \"" + text + "\"\n");
        if (!db) return {};
        return Refreshed(ListOf(db, StoryUID(db, 0)));
    }
};

struct Case {
    const char* text;
    bool16 NimbalOptionValues::*only;
    std::vector<Found> expected;
};

constexpr auto kSpaces = &NimbalOptionValues::whiteSpaces;
constexpr auto kDashes = &NimbalOptionValues::incorrectDashes;
constexpr auto kBrackets = &NimbalOptionValues::orphanBrackets;
constexpr auto kPunctuation = &NimbalOptionValues::consecutivePunctuations;

TEST_F(TextChecksTest, TheCharacterPassFindsEachRule) {
    const Case cases[] = {
        // Runs of spaces and returns.
        {"Word  word", kSpaces, {{4022, "2 spaces together", 4, 2}}},
        {"Word word", kSpaces, {}},
        {"  Word", kSpaces, {{4020, "2 leading spaces", 0, 2}}},
        {" Word", kSpaces, {{4020, "1 leading space", 0, 1}}},
        {"Word \\nNext", kSpaces, {{4021, "1 trailing space", 4, 1}}},
        {"Word   \\nNext", kSpaces, {{4021, "3 trailing spaces", 4, 3}}},
        {"a\\n   \\nb", kSpaces, {{4021, "3 trailing spaces", 2, 3}}},
        {"a\\n\\n\\nb", kSpaces, {{4022, "2 spaces together", 2, 2}}},
        {"a\\n\\nb", kSpaces, {}},
        {"a\\n\\n", kSpaces, {{4022, "2 spaces together", 2, 2}}},
        {"\\t Word", kSpaces, {}},
        {"a\\u2003\\u2003b", kSpaces, {{4022, "2 spaces together", 1, 2}}},
        {"a\\u00A0\\u00A0b", kSpaces, {}},
        // Words are stepped over several letters at a time: what ends a word is found wherever it
        // falls in a step.
        {"abcdefgh  x", kSpaces, {{4022, "2 spaces together", 8, 2}}},
        {"abcdefg  x", kSpaces, {{4022, "2 spaces together", 7, 2}}},
        {"ab1C de  f", kSpaces, {{4022, "2 spaces together", 7, 2}}},
        {"abcde fghij!!", kPunctuation, {{4017, "Consecutive punctuations", 11, 2}}},
        // Spacing around brackets and commas.
        {"a(b", kSpaces, {{4023, "Missing space before '('", 1, 1}}},
        {"a (b", kSpaces, {}},
        {"a ( b", kSpaces, {{4024, "Superfluous space after '('", 3, 1}}},
        {"a )", kSpaces, {{4024, "Superfluous space before ')'", 1, 1}}},
        {"(a)b", kSpaces, {{4023, "Missing space after ')'", 2, 1}}},
        {"x (a).", kSpaces, {}},
        {"a ,", kSpaces, {{4024, "Superfluous space before ','", 1, 1}}},
        // Dashes.
        {"a - b", kDashes, {{4018, "Incorrect use of hyphen", 2, 1}}},
        {"a-b", kDashes, {}},
        {"a \\u2013 b", kDashes, {}},
        {"a\\u2013b", kDashes, {{4018, "Incorrect use of en dash", 1, 1}}},
        {"a \\u2013b", kDashes, {{4018, "Incorrect use of en dash", 2, 1}}},
        {"a \\u2014 b", kDashes, {}},
        {"a\\u2014b", kDashes, {}},
        {"a \\u2014b", kDashes, {{4018, "Incorrect use of em dash", 2, 1}}},
        {"a\\u2014 b", kDashes, {{4018, "Incorrect use of em dash", 1, 1}}},
        {"a\\n\\u2014b", kDashes, {}},
        // Orphan brackets, paragraph by paragraph.
        {"((a)", kBrackets, {{4019, "1 orphan '('", 0, 1}}},
        {"(a))", kBrackets, {{4019, "1 orphan ')'", 3, 1}}},
        {"(((a)", kBrackets, {{4019, "2 orphan '('", 0, 5}}},
        {"x (a)))", kBrackets, {{4019, "2 orphan ')'", 0, 7}}},
        {"(a\\nb)", kBrackets, {{4019, "1 orphan '('", 0, 1}, {4019, "1 orphan ')'", 4, 1}}},
        {"[a] {b} \\u3008c\\u3009", kBrackets, {}},
        {"a] {b", kBrackets, {{4019, "1 orphan ']'", 1, 1}, {4019, "1 orphan '{'", 3, 1}}},
        // Runs of one punctuation mark.
        {"Hey!! you", kPunctuation, {{4017, "Consecutive punctuations", 3, 2}}},
        {"a//b", kPunctuation, {}},
        {"a///b", kPunctuation, {{4017, "Consecutive punctuations", 1, 3}}},
        {"Wait...", kPunctuation, {{4017, "Consecutive punctuations", 4, 3}}},
        {"a.,b", kPunctuation, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(StoryErrors(c.text, c.only), c.expected) << c.text;
}

// The pass reads a long story a piece at a time: runs across the pieces' seams and a surrogate
// pair on a seam are read as in a short one.
TEST_F(TextChecksTest, TheCharacterPassReadsALongStoryAcrossItsPieces) {
    const std::string seam(16383, 'a');  // the next character starts the second piece
    struct Long {
        std::string text;
        bool16 NimbalOptionValues::*only;
        std::vector<Found> expected;
    };
    const Long cases[] = {
        {seam + "!!b", kPunctuation, {{4017, "Consecutive punctuations", 16383, 2}}},
        {seam.substr(1) + "!!b", kPunctuation, {{4017, "Consecutive punctuations", 16382, 2}}},
        {seam + "\\U0001F600  b", kSpaces, {{4022, "2 spaces together", 16385, 2}}},
        {seam + seam + "a  b", kSpaces, {{4022, "2 spaces together", 32767, 2}}},
    };
    for (const Long& c : cases) EXPECT_EQ(StoryErrors(c.text, c.only), c.expected) << c.text.substr(16380);
}

TEST_F(TextChecksTest, ChecksTurnedOffFindNothing) {
    NimbalOptionValues off;
    off.whiteSpaces = off.incorrectDashes = off.orphanBrackets = off.consecutivePunctuations = kFalse;
    Options()->SetOptions(off);
    IDataBase* db = Open("stories:\n  - text: \"  a  b - c ((d!!\"\n");
    ASSERT_NE(db, nullptr);
    EXPECT_TRUE(Refreshed(ListOf(db, StoryUID(db, 0))).empty());
}

TEST_F(TextChecksTest, LocalFormattingIsReportedPerRunOfOverrides) {
    OnlyCheck(nullptr);
    NimbalOptionValues values;
    values.whiteSpaces = values.consecutivePunctuations = values.orphanBrackets = values.incorrectDashes =
        kFalse;
    Options()->SetOptions(values);
    IDataBase* db = Open(
        "paragraphStyles:\n  - {name: Body, basedOn: \"[Basic Paragraph]\"}\n"
        "stories:\n"
        "  - text: \"Plain bold plain\\nSecond\"\n"
        "    paragraphs:\n"
        "      - {length: 17, style: Body}\n"
        "      - {length: 7, style: Body, attributes: {Space Before: 6}}\n"
        "    characters:\n"
        "      - {length: 6, style: \"[None]\"}\n"
        "      - {length: 4, style: \"[None]\", attributes: {Size: 20}}\n"
        "      - {length: 14, style: \"[None]\"}\n"
        "  - text: \"Root\"\n"
        "    paragraphs:\n"
        "      - {length: 5, style: \"$ID/[No paragraph style]\", attributes: {Space Before: 6}}\n");
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(Refreshed(ListOf(db, StoryUID(db, 0))),
              (std::vector<Found>{{4002, "Use of local character formatting", 6, 4},
                                  {4003, "Use of local paragraph formatting", 17, 7}}));
    // Overrides on text of the root style, which rests on no style, are not reported.
    EXPECT_TRUE(Refreshed(ListOf(db, StoryUID(db, 1))).empty());
}

}  // namespace
}  // namespace nimbal_test
