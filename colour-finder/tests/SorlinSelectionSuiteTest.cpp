// The colour finder's selection suite: where a search starts from, and colouring selected text.
#include <gtest/gtest.h>

#include "ComposeIDs.h"
#include "IComposeScanner.h"
#include "IMultiColumnTextFrame.h"
#include "ISelectionUtils.h"
#include "ISorlinSelectionSuite.h"
#include "ITableModel.h"
#include "ITableParts.h"
#include "ITextAttrValues.h"
#include "ITextUtils.h"
#include "SorlinHostTest.h"
#include "TableIDs.h"
#include "TextIDs.h"
#include "TextRange.h"

namespace sorlin_test {
namespace {

// One story threaded through three frames on three pages, a table in a second story, and a
// plain frame beside the first text frame.
constexpr const char* kSelectionFixture = R"(swatches:
  - name: Red
    color: {space: cmyk, values: [0, 100, 100, 0]}
stories:
  - text: "alpha\nbeta\ngamma\ndelta\nepsilon\nzeta\neta\ntheta\niota\nkappa\nlambda\nmu\nnu\nxi\nomicron\npi\nrho\nsigma"
  - text: "T\n\uFFFC\nU"
tables:
  - {story: 2, at: 2, rows: [20, 20], columns: [40, 40]}
spreads:
  - pages: [{}]
    items:
      - {type: spline, bounds: [20, 20, 200, 60], frameKind: 4, story: 1}
      - {type: spline, bounds: [20, 100, 80, 160]}
      - {type: spline, bounds: [20, 200, 300, 400], frameKind: 4, story: 2}
  - pages: [{}]
    items:
      - {type: spline, bounds: [20, 20, 200, 60], frameKind: 4, story: 1}
  - pages: [{}]
    items:
      - {type: spline, bounds: [20, 20, 200, 600], frameKind: 4, story: 1}
)";

class SelectionSuiteTest : public SorlinHostTest {
protected:
    static InterfacePtr<ISelectionUtils> Selection() {
        return InterfacePtr<ISelectionUtils>(UtilsBoss::QueryUtils<ISelectionUtils>());
    }
    static InterfacePtr<ISorlinSelectionSuite> Suite() {
        return InterfacePtr<ISorlinSelectionSuite>(
            AdoptAs<ISorlinSelectionSuite>(Selection()->QuerySuite(IID_ISORLINSELECTIONSUITE)));
    }
    /// The graphic frame that the n-th frame of story 1's thread is (spread n's first item).
    static UID FrameOnSpread(IDataBase* db, int32 n) { return ItemsOfFirstPage(db, n)[0]; }
};

TEST_F(SelectionSuiteTest, EachKindOfSelectionTellsWhereASearchStarts) {
    IDataBase* db = Open(kSelectionFixture);
    ASSERT_NE(db, nullptr);
    const UIDRef story(db, NthStoryUID(db, 0));

    // A caret in the text each frame shows: the graphic frame of the thread that shows it, the
    // caret as text index and range.
    InterfacePtr<ITextFrameUtils> frames(UtilsBoss::QueryUtils<ITextFrameUtils>());
    for (const int32 spread : {0, 1, 2}) {
        SCOPED_TRACE(spread);
        const UID frame = FrameOnSpread(db, spread);
        InterfacePtr<IMultiColumnTextFrame> shown(InstantiateAs<IMultiColumnTextFrame>(
            db, frames->GetTextFrameUID(UIDRef(db, frame), 0), IID_IMULTICOLUMNTEXTFRAME));
        ASSERT_TRUE(shown);
        const int32 caret = shown->GetTextStart() + 1;
        ASSERT_TRUE(Selection()->SelectTextRange(TextRange(story, caret, 0)));
        InterfacePtr<ISorlinSelectionSuite> suite = Suite();
        ASSERT_TRUE(suite);
        ISorlinSelectionSuite::SelectionType type = ISorlinSelectionSuite::kLayoutSelection;
        suite->GetSelectionType(type);
        EXPECT_EQ(type, ISorlinSelectionSuite::kTextSelection);
        UIDRef item(db, kInvalidUID);
        suite->GetSelectedItem(item);
        EXPECT_EQ(item.GetUID(), frame);
        EXPECT_EQ(suite->GetTextIndex(), caret);
        TextRange range;
        suite->GetTextRange(range);
        EXPECT_EQ(range, TextRange(story, caret, 0));
    }

    // Two items selected: the last one; a text frame's index is the first character it shows.
    UIDList items = ItemsOfFirstPage(db);
    ASSERT_EQ(items.Length(), 3);
    Selection()->SelectPageItems(UIDList(db, items[1]));
    EXPECT_EQ(Suite()->GetTextIndex(), -1);
    UIDList both(db);
    both.Append(items[1]);
    both.Append(items[0]);
    Selection()->SelectPageItems(both);
    UIDRef item = UIDRef::gNull;
    Suite()->GetSelectedItem(item);
    EXPECT_EQ(item, UIDRef(db, items[0]));
    EXPECT_EQ(Suite()->GetTextIndex(), 0);

    // Table cells: the table and the area; the text index is 0.
    InterfacePtr<ITableModelList> tables(
        InstantiateAs<ITableModelList>(db, NthStoryUID(db, 1), IID_ITABLEMODELLIST));
    ASSERT_TRUE(tables);
    InterfacePtr<ITableModel> model(tables->QueryNthModel(0));
    ASSERT_TRUE(Selection()->SelectTableCells(model.get(), GridArea(1, 0, 2, 2)));
    UIDRef table = UIDRef::gNull;
    GridArea area;
    Suite()->GetTableSelection(table, area);
    EXPECT_EQ(table, tables->GetNthModelRef(0));
    EXPECT_EQ(area.topRow, 1);
    EXPECT_EQ(area.rightCol, 2);
    EXPECT_EQ(Suite()->GetTextIndex(), 0);
}

TEST_F(SelectionSuiteTest, FillAndStrokeColourTheSelectedText) {
    IDataBase* db = Open(kSelectionFixture);
    ASSERT_NE(db, nullptr);
    const UIDRef story(db, NthStoryUID(db, 0));
    const UID red = Swatch(db, "Red");
    ASSERT_TRUE(Selection()->SelectTextRange(TextRange(story, 6, 4)));
    Suite()->ApplyFillColor(red);
    Suite()->ApplyStrokeColor(red);
    InterfacePtr<IComposeScanner> runs(
        InstantiateAs<IComposeScanner>(db, story.GetUID(), IID_ICOMPOSESCANNER));
    auto colour = [&](ClassID cls, int32 at) {
        InterfacePtr<ITextAttrUID> value(
            AdoptAs<ITextAttrUID>(runs->QueryAttributeAtChar(at, cls, PMIID(ITextAttrUID::kDefaultIID))));
        return value ? value->Get() : kInvalidUID;
    };
    EXPECT_EQ(colour(kTextAttrColorBoss, 6), red);
    EXPECT_EQ(colour(kTextAttrStrokeColorBoss, 9), red);
    EXPECT_NE(colour(kTextAttrColorBoss, 5), red);
    EXPECT_NE(colour(kTextAttrColorBoss, 10), red);
}

}  // namespace
}  // namespace sorlin_test
