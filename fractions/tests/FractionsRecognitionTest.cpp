// Recognition: what the engine takes for a fraction in running text, with the marks that forbid
// or force one.
#include "FractionsHostFixture.h"

namespace fractions_test {
namespace {

struct Found {
    bool found;
    int32 start, end;
    std::string numerator, denominator;
};

class RecognitionTest : public FractionsHostTest {
protected:
    /// Scans story 0 from `first` through `last` (-1: the story's last index).
    Found Scan(int32 first = 0, int32 last = -1) {
        InterfacePtr<ITextModel> text(Text());
        if (last < 0) last = text->TotalLength() - 1;
        bool16 found = kTrue;
        PMString numerator("junk"), denominator("junk");
        const RangeData range =
            Engine()->FindNextFraction(text.get(), first, last, found, numerator, denominator, kFalse);
        return {found != 0, range.Start(), range.End(), numerator.GetUTF8String(),
                denominator.GetUTF8String()};
    }
};

TEST_F(RecognitionTest, FindsTheFirstCompletedFraction) {
    struct Case {
        const char* text;
        Found expected;
    };
    const Case cases[] = {
        {"1/2 cup", {true, 0, 3, "1", "2"}},
        {"1 2/3 cup", {true, 2, 5, "2", "3"}},  // the whole number is not part of it
        {"1 / 2 cup", {true, 0, 5, "1", "2"}},
        {"1  /2 cup", {false, 0, 0, "", ""}},
        {"1/  2 cup", {false, 0, 0, "", ""}},
        {"1/2/3 cup", {false, 0, 0, "", ""}},
        {"1/2/3/4 cup", {true, 4, 7, "3", "4"}},
        {"x/2 cup", {false, 0, 0, "", ""}},
        {"-1/2 cup", {true, 0, 4, "-1", "2"}},
        {"1.5/2 cup", {true, 0, 5, "1.5", "2"}},
        {"1,5/2 cup", {true, 0, 5, "1,5", "2"}},
        {"1/-2 cup", {true, 0, 4, "1", "-2"}},
        {"1/2.5 cup", {true, 0, 5, "1", "2.5"}},
        {"1/2. cup", {true, 0, 3, "1", "2"}},
        {"1./2 cup", {false, 0, 0, "", ""}},
        {"a \u00B9\u2044\u2082 b", {true, 2, 5, "1", "2"}},  // superscript one, fraction slash, subscript two
        {"\u00BD cup", {true, 0, 1, "", ""}},
        {"\u00BD3 cup", {true, 0, 2, "", "3"}},
        {"3\u22154 cup", {true, 0, 3, "3", "4"}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(OpenStories({c.text}));
        const Found f = Scan();
        EXPECT_EQ(f.found, c.expected.found) << c.text;
        if (!c.expected.found) continue;
        EXPECT_EQ(f.start, c.expected.start) << c.text;
        EXPECT_EQ(f.end, c.expected.end) << c.text;
        EXPECT_EQ(f.numerator, c.expected.numerator) << c.text;
        EXPECT_EQ(f.denominator, c.expected.denominator) << c.text;
    }
}

TEST_F(RecognitionTest, AFractionIsOnlyReportedOnceACharacterBehindItWasExamined) {
    ASSERT_TRUE(OpenStories({"1/2 and 3/4"}));
    EXPECT_FALSE(Scan(0, 2).found);  // the 2 is the last examined
    EXPECT_TRUE(Scan(0, 3).found);
    EXPECT_FALSE(Scan(5, 4).found);  // first beyond last
    const Found last = Scan(4);      // the story's final return ends 3/4
    EXPECT_TRUE(last.found);
    EXPECT_EQ(last.start, 8);
    EXPECT_EQ(last.end, 11);
}

TEST_F(RecognitionTest, TheIgnoreMarkDropsOrEndsAFraction) {
    ASSERT_TRUE(OpenStories({"1/23 x", "1/2 x", "4/5 x"}));
    // On a later digit of the denominator it ends the fraction before that digit.
    SetFlag(kFractionsIgnoreFractionAttrBoss, 3, 1, kTrue);
    Found f = Scan();
    EXPECT_TRUE(f.found);
    EXPECT_EQ(f.end, 3);
    EXPECT_EQ(f.denominator, "2");
    // On the slash it drops the fraction.
    InterfacePtr<ITextModel> second(Text(1));
    ASSERT_EQ(FractionsTextCommands::ApplyFlag(second.get(), 1, 1, kFractionsIgnoreFractionAttrBoss, kTrue),
              kSuccess);
    bool16 found = kTrue;
    PMString n, d;
    Engine()->FindNextFraction(second.get(), 0, second->TotalLength() - 1, found, n, d, kFalse);
    EXPECT_FALSE(found);
    // A mark on the character behind the fraction still lets it be reported.
    InterfacePtr<ITextModel> third(Text(2));
    ASSERT_EQ(FractionsTextCommands::ApplyFlag(third.get(), 3, 1, kFractionsIgnoreFractionAttrBoss, kTrue),
              kSuccess);
    const RangeData r =
        Engine()->FindNextFraction(third.get(), 0, third->TotalLength() - 1, found, n, d, kFalse);
    EXPECT_TRUE(found);
    EXPECT_EQ(r.End(), 3);
}

TEST_F(RecognitionTest, TheMakeMarkForcesAFractionOverAnyCharacters) {
    ASSERT_TRUE(OpenStories({"x a/b/c y"}));
    SetFlag(kFractionsMakeFractionAttrBoss, 2, 5, kTrue);
    const Found f = Scan();
    EXPECT_TRUE(f.found);
    EXPECT_EQ(f.start, 2);
    EXPECT_EQ(f.end, 7);
    EXPECT_EQ(f.numerator, "a");
    EXPECT_EQ(f.denominator, "b/c");  // later slashes of the marked run go into the denominator
}

TEST_F(RecognitionTest, EveryDocumentCarriesTheMarksInItsTextDefaults) {
    ASSERT_TRUE(OpenStories({"1/2"}));
    for (const ClassID mark :
         {kFractionsFractionStatusAttrBoss, kFractionsIgnoreFractionAttrBoss, kFractionsMakeFractionAttrBoss})
        EXPECT_EQ(Flag(mark, 0), 0) << mark.Get();
}

}  // namespace
}  // namespace fractions_test
