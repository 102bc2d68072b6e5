// The values the spacing controls set: each setting keeps its range for typed values, nudges and
// the actions alike, on selected text, on the text defaults and on selected table cells, whose
// text the actions change as they change any selected text.
#include <cmath>
#include <limits>

#include "CommandProcessor.h"
#include "IGeometry.h"
#include "ITableModel.h"
#include "ITableParts.h"
#include "RanvikDocumentTest.h"
#include "RanvikSettingRanges.h"
#include "RanvikTextAttributeUtils.h"
#include "TableIDs.h"
#include "TextIDs.h"

namespace {

namespace Utils = RanvikTextAttributeUtils;

constexpr ClassID kMinWord{0x1B2F}, kDesiredWord{0x1B2D}, kMaxWord{0x1B2E};

// Story 1: a paragraph, a table of two by two cells, a paragraph.
constexpr const char* kDocument =
    "spreads:\n"
    "  - pages: [{}]\n"
    "    items:\n"
    "      - {type: spline, bounds: [36, 36, 300, 236], frameKind: 4, story: 1}\n"
    "stories:\n"
    "  - text: \"One two\\n\\uFFFC\\nThree\"\n"
    "tables:\n"
    "  - story: 1\n"
    "    at: 8\n"
    "    rows: [30, 30]\n"
    "    columns: [60, 60]\n"
    "    cells:\n"
    "      - {at: [0, 0], text: \"A1\"}\n"
    "      - {at: [0, 1], text: \"B1\"}\n"
    "      - {at: [1, 0], text: \"A2\"}\n"
    "      - {at: [1, 1], text: \"B2\"}\n";

class RanvikSettingRangesTest : public RanvikDocumentTest {
protected:
    void SetUp() override { OpenDocument("ranvik-ranges", kDocument); }

    InterfacePtr<ITableModel> Table() const {
        InterfacePtr<ITableModelList> tables(
            InstantiateAs<ITableModelList>(db_, Story(0), IID_ITABLEMODELLIST));
        return InterfacePtr<ITableModel>(tables ? tables->QueryNthModel(0) : nullptr);
    }
    /// The text story of the cell at (row, column).
    UID CellStory(int32 row, int32 column) const {
        InterfacePtr<ITableTextContainer> texts(Table(), UseDefaultIID());
        return texts->GetTextModelRef(GridAddress(row, column)).GetUID();
    }
    /// The real attribute `cls` at the start of a story; -100 when there is none.
    double RealIn(ClassID cls, UID story) const {
        InterfacePtr<IComposeScanner> scanner(
            InstantiateAs<IComposeScanner>(db_, story, PMIID(IComposeScanner::kDefaultIID)));
        InterfacePtr<ITextAttrRealNumber> value(
            AdoptAs<ITextAttrRealNumber>(scanner->QueryAttributeAtChar(0, cls, IID_ITEXTATTRREALNUMBER)));
        return value ? value->Get().GetValue() : -100;
    }
    void SelectCells(const GridArea& area) { ASSERT_TRUE(Selection()->SelectTableCells(Table(), area)); }
    /// The value as the selection (or the defaults) reads it.
    static double Current(ClassID cls) {
        PMReal value = -100;
        bool16 unique = kFalse;
        InterfacePtr<IRanvikSelectionSuite> suite(Suite());
        if (suite)
            suite->GetRealTextAttribute(cls, value, unique);
        else
            Utils::GetDefaultRealAttribute(cls, value, unique);
        return value.GetValue();
    }
    double FrameWidth() const {
        InterfacePtr<IGeometry> geometry(InstantiateAs<IGeometry>(db_, FrameOf(0), IID_IGEOMETRY));
        return geometry->GetPathBoundingBox().Width().GetValue();
    }
};

// Each case starts from a value set within the range, then sets or nudges; a refused value
// changes nothing, a nudge stops at the range's end. On selected text, then on the defaults.
TEST_F(RanvikSettingRangesTest, EachSettingKeepsItsRangeForTypedValuesAndNudges) {
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        ClassID attribute;
        double start;
        bool nudge;  // false: typed (SetRealAttribute), true: AddToRealAttribute
        double given;
        double expected;
    };
    const Case cases[] = {
        {"space before typed below 0", kTextAttrSpaceBeforeBoss, 2, false, -3, 2},
        {"space before typed infinite", kTextAttrSpaceBeforeBoss, 2, false, infinity, 2},
        {"space before typed not a number", kTextAttrSpaceBeforeBoss, 2, false, std::nan(""), 2},
        {"space before typed beyond the largest length", kTextAttrSpaceBeforeBoss, 2, false, 1e308, 2},
        {"space before typed within", kTextAttrSpaceBeforeBoss, 2, false, 12, 12},
        {"space before nudged below 0 stops at 0", kTextAttrSpaceBeforeBoss, 0.2, true, -0.3, 0},
        {"space before nudged at 0 stays", kTextAttrSpaceBeforeBoss, 0, true, -0.3, 0},
        {"space after nudged up", kTextAttrSpaceAfterBoss, 1, true, 10, 11},
        {"left indent typed below 0", kTextAttrIndentBLBoss, 4, false, -10, 4},
        {"left indent typed far beyond the frame", kTextAttrIndentBLBoss, 4, false, -5000, 4},
        {"left indent typed beyond any frame", kTextAttrIndentBLBoss, 4, false, 9000, 4},
        {"left indent typed within", kTextAttrIndentBLBoss, 4, false, 100, 100},
        {"right indent nudged below 0 stops at 0", kTextAttrIndentBRBoss, 3, true, -10, 0},
    };
    for (const bool onText : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (onText ? " (text)" : " (defaults)"));
            if (onText)
                SelectText(0, 0, 3);
            else
                Selection()->DeselectAll();
            ASSERT_TRUE(Utils::SetRealAttribute(c.attribute, c.start));
            ASSERT_DOUBLE_EQ(Current(c.attribute), c.start);
            if (c.nudge) {
                Utils::AddToRealAttribute(c.attribute, c.given);
            } else {
                EXPECT_EQ(Utils::SetRealAttribute(c.attribute, c.given), c.expected == c.given);
            }
            EXPECT_DOUBLE_EQ(Current(c.attribute), c.expected);
        }
    }
}

// The two indents share the frame's width: one may not take what the other holds.
TEST_F(RanvikSettingRangesTest, TheIndentsTogetherStayWithinTheFrame) {
    SelectText(0, 0, 3);
    const double width = FrameWidth();
    ASSERT_TRUE(Utils::SetRealAttribute(kTextAttrIndentBLBoss, width - 40));
    EXPECT_FALSE(Utils::SetRealAttribute(kTextAttrIndentBRBoss, 50));
    EXPECT_TRUE(Utils::SetRealAttribute(kTextAttrIndentBRBoss, 30));
    Utils::AddToRealAttribute(kTextAttrIndentBRBoss, 100);
    EXPECT_DOUBLE_EQ(Current(kTextAttrIndentBRBoss), 40);
}

// Word spacing never goes below 0 and keeps minimum <= desired <= maximum (80, 100, 133 % at
// first); a nudge that changes nothing leaves no undo step.
TEST_F(RanvikSettingRangesTest, WordSpacingStopsAtZeroInOrder) {
    SelectText(0, 0, 3);
    struct Step {
        double low, desired, high;
    };
    const Step after[] = {{30, 50, 83}, {0, 0, 33}, {0, 0, 0}};
    for (const Step& step : after) {
        Utils::AddToWordSpacing(-0.5);
        EXPECT_DOUBLE_EQ(Current(kMinWord), step.low);
        EXPECT_DOUBLE_EQ(Current(kDesiredWord), step.desired);
        EXPECT_DOUBLE_EQ(Current(kMaxWord), step.high);
    }
    EXPECT_EQ(History().size(), 3u);
    Utils::AddToWordSpacing(-0.01);
    EXPECT_EQ(History().size(), 3u);
}

TEST_F(RanvikSettingRangesTest, NoNonFiniteValueReachesTheTextOrTheDefaults) {
    const double values[] = {std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(), std::nan("")};
    SelectText(0, 0, 3);
    InterfacePtr<IRanvikSelectionSuite> suite(Suite());
    ASSERT_TRUE(suite);
    for (const double value : values) {
        suite->SetRealTextAttribute(kTextAttrSpaceBeforeBoss, value, ClassID(0x236));
        EXPECT_TRUE(std::isfinite(RealAt(kTextAttrSpaceBeforeBoss, 0, 0))) << value;
        Utils::ApplyDefaultRealAttribute(kTextAttrSpaceAfterBoss, value);
        PMReal kept = 0;
        bool16 found = kFalse;
        Utils::GetDefaultRealAttribute(kTextAttrSpaceAfterBoss, kept, found);
        EXPECT_TRUE(std::isfinite(kept.GetValue())) << value;
    }
    EXPECT_TRUE(History().empty());
}

// Selected cells are text: the actions change the text of every selected cell, as one step, and
// leave the other cells and the text defaults alone; reading gives the cells' common value.
TEST_F(RanvikSettingRangesTest, ASelectionOfCellsChangesTheCellsText) {
    Selection()->DeselectAll();
    const double defaults = Current(kTextAttrSpaceBeforeBoss);
    SelectCells(GridArea(0, 0, 1, 2));  // the first row
    InterfacePtr<IRanvikSelectionSuite> suite(Suite());
    ASSERT_TRUE(suite);
    EXPECT_TRUE(suite->IsTextSelection());
    UIDList stories(db_);
    suite->GetStories(stories);
    EXPECT_EQ(stories.Length(), 2);

    Utils::AddToRealAttribute(kTextAttrSpaceBeforeBoss, 10);
    EXPECT_EQ(RealIn(kTextAttrSpaceBeforeBoss, CellStory(0, 0)), 10);
    EXPECT_EQ(RealIn(kTextAttrSpaceBeforeBoss, CellStory(0, 1)), 10);
    EXPECT_EQ(RealIn(kTextAttrSpaceBeforeBoss, CellStory(1, 0)), 0);
    EXPECT_EQ(History().size(), 1u);
    Utils::AddToWordSpacing(0.1);
    EXPECT_EQ(History().size(), 2u);
    EXPECT_EQ(History().back(), "Apply Text Attributes");
    EXPECT_FALSE(Utils::SetRealAttribute(kTextAttrSpaceBeforeBoss, -3));
    EXPECT_EQ(RealIn(kTextAttrSpaceBeforeBoss, CellStory(0, 0)), 10);

    // Over the whole table the cells differ: the value is not unique.
    SelectCells(GridArea(0, 0, 2, 2));
    InterfacePtr<IRanvikSelectionSuite> whole(Suite());
    PMReal value = 0;
    bool16 unique = kTrue;
    whole->GetRealTextAttribute(kTextAttrSpaceBeforeBoss, value, unique);
    EXPECT_EQ(value, 10);
    EXPECT_FALSE(unique);

    Selection()->DeselectAll();
    EXPECT_EQ(Current(kTextAttrSpaceBeforeBoss), defaults);
    ASSERT_TRUE(pagehost::cmd::Undo());
    ASSERT_TRUE(pagehost::cmd::Undo());
    EXPECT_EQ(RealIn(kTextAttrSpaceBeforeBoss, CellStory(0, 0)), 0);
}

TEST(RanvikSettingRangesSteps, AStepIsAFiniteNumberAboveZeroUpToTheLargest) {
    struct Case {
        double step;
        bool taken;
    };
    const Case cases[] = {{1, true},
                          {0.01, true},
                          {RanvikSettingRanges::kLargestStep, true},
                          {0, false},
                          {-2.5, false},
                          {1000.5, false},
                          {1e308, false},
                          {std::numeric_limits<double>::infinity(), false},
                          {std::nan(""), false}};
    for (const Case& c : cases) EXPECT_EQ(RanvikSettingRanges::IsStep(c.step), c.taken) << c.step;
}

}  // namespace
