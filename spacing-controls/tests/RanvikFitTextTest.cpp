// Fitting text to its frames: growing a story that fits by the bisection's amounts, shrinking an
// overset one without taking any run below zero or growing any, fixing automatic leading first,
// the bound on the trials, and the layout suite's one undo step per story.
#include "CommandProcessor.h"
#include "CreateObject.h"
#include "RanvikDocumentTest.h"
#include "IActiveContext.h"
#include "IComposeScanner.h"
#include "IDataBase.h"
#include "IRanvikSelectionSuite.h"
#include "ISelectionManager.h"
#include "ISelectionUtils.h"
#include "ISession.h"
#include "IFrameList.h"
#include "ITextColumns.h"
#include "ITextAttrValues.h"
#include "ITextModel.h"
#include "ITextUtils.h"
#include "InterfacePtr.h"
#include "ComposeIDs.h"
#include "RanvikFitText.h"
#include "TextIDs.h"

namespace {

// 1: "a" at 10 pt in a 1000 pt square. 2: three short paragraphs at 12 pt, one word at 2 pt,
// a little too tall for its frame. 3: ten paragraphs at 12 pt with a 2 pt word in a frame far
// too small. 4: automatic leading, one word at 20 pt, overset. 5 and 6: two stories that fit.
// 7: a story without a frame, at automatic leading.
constexpr const char* kDocument =
    "spreads:\n"
    "  - pages: [{}]\n"
    "    items:\n"
    "      - {type: spline, bounds: [0, 0, 1000, 1000], frameKind: 4, story: 1}\n"
    "      - {type: spline, bounds: [0, 1100, 300, 1136], frameKind: 4, story: 2}\n"
    "      - {type: spline, bounds: [0, 1200, 100, 1220], frameKind: 4, story: 3}\n"
    "      - {type: spline, bounds: [0, 1300, 300, 1330], frameKind: 4, story: 4}\n"
    "      - {type: spline, bounds: [0, 1400, 300, 1500], frameKind: 4, story: 5}\n"
    "      - {type: spline, bounds: [0, 1600, 300, 1700], frameKind: 4, story: 6}\n"
    "textDefaults: {attributes: {Size: 12}}\n"
    "stories:\n"
    "  - text: \"a\"\n"
    "    characters:\n"
    "      - {length: 2, style: \"[None]\", attributes: {Size: 10}}\n"
    "  - text: \"one\\ntwo\\nthree\"\n"
    "    characters:\n"
    "      - {length: 4, style: \"[None]\"}\n"
    "      - {length: 3, style: \"[None]\", attributes: {Size: 2}}\n"
    "      - {length: 7, style: \"[None]\"}\n"
    "  - text: \"a\\nb\\nc\\nd\\ne\\nf\\ng\\nh\\ni\\nj\"\n"
    "    characters:\n"
    "      - {length: 2, style: \"[None]\", attributes: {Size: 2}}\n"
    "      - {length: 18, style: \"[None]\"}\n"
    "  - text: \"one\\ntwo\\nthree\\nfour\"\n"
    "    characters:\n"
    "      - {length: 4, style: \"[None]\"}\n"
    "      - {length: 3, style: \"[None]\", attributes: {Size: 20}}\n"
    "      - {length: 12, style: \"[None]\"}\n"
    "  - text: \"Fits\"\n"
    "  - text: \"Fits too\"\n"
    "  - text: \"abc\"\n";

class RanvikFitTextTest : public RanvikDocumentTest {
protected:
    void SetUp() override { OpenDocument("ranvik-fit", kDocument); }
    InterfacePtr<ITextModel> Text(int32 n) const {
        return InstantiateAs<ITextModel>(db_, NthStoryUID(db_, n), IID_ITEXTMODEL);
    }
    bool Overset(int32 n) const {
        InterfacePtr<ITextUtils> utils(UtilsBoss::QueryUtils<ITextUtils>());
        return utils->IsOverset(UIDRef(db_, NthStoryUID(db_, n)));
    }
    int32 Fit(int32 n, ClassID attribute) {
        int32 trials = 0;
        EXPECT_TRUE(RanvikFitText::FitStory(Text(n), attribute, &trials));
        return trials;
    }
};

TEST_F(RanvikFitTextTest, AStoryWithRoomGrowsByTheTwelfthAmountInOneStep) {
    ASSERT_FALSE(Overset(0));
    EXPECT_EQ(Fit(0, kTextAttrPointSizeBoss), 12);
    // Every trial fits: 250, 375, 437.5, ... the twelfth amount, 500 less 500 / 2^12, is kept.
    EXPECT_DOUBLE_EQ(RealAt(kTextAttrPointSizeBoss, 0, 0), 10 + 500 - 500.0 / 4096);
    EXPECT_FALSE(Overset(0));
    EXPECT_EQ(History(), std::vector<std::string>{"Fit Text to Frame"});
    ASSERT_TRUE(pagehost::cmd::Undo());
    EXPECT_EQ(RealAt(kTextAttrPointSizeBoss, 0, 0), 10);
}

TEST_F(RanvikFitTextTest, ShrinkingTakesNoRunBelowZeroAndGrowsNone) {
    ASSERT_TRUE(Overset(1));
    const int32 trials = Fit(1, kTextAttrPointSizeBoss);
    EXPECT_GE(trials, 12);
    EXPECT_LE(trials, 22);
    const double big = RealAt(kTextAttrPointSizeBoss, 1, 0), small = RealAt(kTextAttrPointSizeBoss, 1, 5);
    EXPECT_LT(big, 12);
    EXPECT_GE(small, 0);
    EXPECT_LE(small, 2);
    EXPECT_DOUBLE_EQ(big - small, 10);  // one amount for every run
    EXPECT_EQ(History(), std::vector<std::string>{"Fit Text to Frame"});
}

TEST_F(RanvikFitTextTest, AStoryThatCannotFitKeepsTheTwentySecondTrial) {
    ASSERT_TRUE(Overset(2));
    EXPECT_EQ(Fit(2, kTextAttrPointSizeBoss), 22);
    // No trial shrinks by more than the smallest run's size.
    EXPECT_EQ(RealAt(kTextAttrPointSizeBoss, 2, 0), 0);
    EXPECT_EQ(RealAt(kTextAttrPointSizeBoss, 2, 5), 10);
    EXPECT_TRUE(Overset(2));
    EXPECT_EQ(History(), std::vector<std::string>{"Fit Text to Frame"});
}

TEST_F(RanvikFitTextTest, AutomaticLeadingBecomesFixedFirstThenFits) {
    ASSERT_TRUE(Overset(3));
    ASSERT_EQ(RealAt(kTextAttrLeadBoss, 3, 0), -1);
    Fit(3, kTextAttrLeadBoss);
    const double plain = RealAt(kTextAttrLeadBoss, 3, 0), big = RealAt(kTextAttrLeadBoss, 3, 5);
    EXPECT_GE(plain, 0);
    EXPECT_LT(plain, 14.4);
    EXPECT_NEAR(big - plain, 24 - 14.4, 1e-9);  // 1.2 times each size, less one amount
    EXPECT_DOUBLE_EQ(RealAt(kTextAttrLeadBoss, 3, 10), plain);
    // One step per run of size (12, 20, 12), then the fit.
    const std::vector<std::string> history = History();
    ASSERT_EQ(history.size(), 4u);
    EXPECT_EQ(history.back(), "Fit Text to Frame");
}

TEST_F(RanvikFitTextTest, AStoryWithoutAFrameIsLeftAsItIsByEitherFit) {
    ASSERT_EQ(RealAt(kTextAttrLeadBoss, 6, 0), -1);
    for (const ClassID attribute : {kTextAttrPointSizeBoss, kTextAttrLeadBoss}) {
        EXPECT_FALSE(RanvikFitText::FitStory(Text(6), attribute));
        EXPECT_EQ(RealAt(kTextAttrPointSizeBoss, 6, 0), 12);
        EXPECT_EQ(RealAt(kTextAttrLeadBoss, 6, 0), -1);
    }
    EXPECT_TRUE(History().empty());
}

TEST_F(RanvikFitTextTest, SelectedFramesOfTwoStoriesFitInAStepEach) {
    SelectFramesOf({4, 5});
    InterfacePtr<IRanvikSelectionSuite> suite = Suite();
    ASSERT_TRUE(suite);
    suite->FitTextToFrame(kTextAttrPointSizeBoss);
    EXPECT_GT(RealAt(kTextAttrPointSizeBoss, 4, 0), 12);
    EXPECT_GT(RealAt(kTextAttrPointSizeBoss, 5, 0), 12);
    EXPECT_EQ(History(), (std::vector<std::string>{"Fit Text to Frame", "Fit Text to Frame"}));
}

}  // namespace
