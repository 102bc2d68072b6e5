// Table and cell styles on tables: the edit commands take the attributes set twice, a cell
// reads its attribute from its override, its cell style's chain, the table, the table style's
// chain and the default in that order, the suites apply styles to a table selection, and style
// attributes are swatch uses.
#include <gtest/gtest.h>

#include "CmdUtils.h"
#include "CommandProcessor.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "Documents.h"
#include "HostFixture.h"
#include "ICommand.h"
#include "ISelectionManager.h"
#include "ISelectionUtils.h"
#include "IStyleGroupManager.h"
#include "IStyleInfo.h"
#include "IStyleSuites.h"
#include "ISwatchUtils.h"
#include "ITableAttrAccessor.h"
#include "ITableAttributes.h"
#include "ITableModel.h"
#include "ITableStyleUtils.h"
#include "InterfacePtr.h"
#include "SelectionIDs.h"
#include "SwatchEdit.h"
#include "TableAttrValue.h"
#include "TableIDs.h"
#include "TableStyleChain.h"
#include "TableStyleEdit.h"
#include "TableStyleIDs.h"
#include "Tables.h"
#include "TextEdit.h"

namespace {

namespace ts = pagehost::tablestyle;
namespace tb = pagehost::table;
using pagehost::cmd::Redo;
using pagehost::cmd::Undo;
using ts::StyleKind;

// Builds a PMString marked kNoTranslate, so style and swatch names are stored and compared exactly
// as written.
PMString Name(const char* text) { return PMString(text, PMString::kNoTranslate); }

// Makes a swatch-kind attribute value: cls names the attribute class and uid the swatch, and every
// other field keeps its default.
tb::TableAttrValue Swatch(ClassID cls, UID swatch) {
    tb::TableAttrValue v;
    v.cls = cls;
    v.kind = tb::TableAttrKind::kSwatch;
    v.uid = swatch;
    return v;
}

// Makes a real-kind attribute value, for example Real(kCellAttrTopStrokeWeightBoss, 2) for a top
// stroke weight of 2.
tb::TableAttrValue Real(ClassID cls, double value) {
    tb::TableAttrValue v;
    v.cls = cls;
    v.kind = tb::TableAttrKind::kReal;
    v.real = value;
    return v;
}

// Turns each value into a new attribute object and applies it to the list in set order. The
// InterfacePtr drops this loop's reference at the end of each pass, and an empty set gives an
// empty list.
AttributeBossList ListOf(const tb::TableAttrSet& values) {
    AttributeBossList list;
    for (const tb::TableAttrValue& v : values) {
        InterfacePtr<IPMUnknown> attr(tb::NewTableAttribute(v, IID_IUNKNOWN));
        list.ApplyAttribute(attr.get());
    }
    return list;
}

class TableStyleResolveTest : public HostFixture {
protected:
    // Caches the new document's black, paper, registration and none swatch UIDs. The tests give
    // each source in the resolution order a different one of these fills, so the fill a cell
    // reports shows which source it came from.
    void SetUp() override {
        StartHost("tablestyleresolve", "");
        db_ = pagehost::document::NewDocument();
        ASSERT_NE(db_, nullptr);
        InterfacePtr<ISwatchUtils> swatches(UtilsBoss::QueryUtils<ISwatchUtils>());
        black_ = swatches->GetBlackSwatchUID(db_);
        paper_ = swatches->GetPaperSwatchUID(db_);
        registration_ = swatches->GetRegistrationSwatchUID(db_);
        none_ = swatches->GetNoneSwatchUID(db_);
    }
    // Creates a style with the values as its own attributes, outside any group. On failure the
    // expectation logs the error and kInvalidUID is returned, so the test keeps running and the
    // later checks then fail.
    UID Style(StyleKind kind, const char* name, UID basedOn, const tb::TableAttrSet& values) {
        std::string error;
        const AttributeBossList list = ListOf(values);
        const UID uid = ts::NewStyle(db_, kind, Name(name), basedOn, kInvalidUID, &list, error);
        EXPECT_NE(uid, kInvalidUID) << error;
        return uid;
    }
    // A 2 x 2 table in a new story.
    UID Table(UID tableStyle, const std::vector<tb::CellSpec>& cells, const tb::TableAttrSet& own = {}) {
        // The story holds the text "x", and the heights and widths give two rows of 20 and two
        // columns of 50. own holds attributes set on the table itself, and cells holds the
        // per-cell styles and overrides.
        std::string error;
        tb::TableSpec spec;
        spec.story = pagehost::text::NewStory(db_, WideString("x"), error);
        spec.heights = {20, 20};
        spec.widths = {50, 50};
        spec.tableStyle = tableStyle;
        spec.own = own;
        spec.cells = cells;
        const UID table = tb::ProcessNewTable(db_, spec, error);
        EXPECT_NE(table, kInvalidUID) << error;
        return table;
    }
    // Reads the fill a cell resolves to through the table's attribute accessor. If the accessor or
    // the attribute is missing it returns UID 999999 rather than kInvalidUID, so a lookup that
    // found nothing is never taken for a real fill.
    UID Fill(UID table, int32 row, int32 col) {
        InterfacePtr<ITableAttrAccessor> accessor(
            InstantiateAs<ITableAttrAccessor>(db_, table, IID_ITABLEATTRACCESSOR));
        InterfacePtr<ITableAttrUID> fill(AdoptAs<ITableAttrUID>(
            accessor ? accessor->QueryCellAttribute(GridAddress(row, col), kCellAttrFillColorBoss,
                                                    IID_ITABLEATTRUID)
                     : nullptr));
        return fill ? fill->Get() : UID(999999);
    }
    // Builds a cell spec anchored at (row, col); the resolution test passes kInvalidUID as the
    // style for cells that have no cell style.
    tb::CellSpec Cell(int32 row, int32 col, UID style, const tb::TableAttrSet& overrides = {}) {
        tb::CellSpec cell;
        cell.anchor = GridAddress(row, col);
        cell.style = style;
        cell.overrides = overrides;
        return cell;
    }

    IDataBase* db_ = nullptr;
    UID black_, paper_, registration_, none_;
};

TEST_F(TableStyleResolveTest, EditCommandTakesTheAttributesSetTwiceTheSecondOverTheFirst) {
    // Head starts with two own attributes, a paper fill and a top stroke weight of 2. The command
    // is given those two first, then a list holding only a registration fill, so the later fill
    // replaces the earlier one.
    const UID head = Style(StyleKind::kCell, "Head", kInvalidUID,
                           {Swatch(kCellAttrFillColorBoss, paper_), Real(kCellAttrTopStrokeWeightBoss, 2)});
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kEditCellStyleCmdBoss));
    InterfacePtr<IUIDData> target(cmd.get(), IID_IUIDDATA);
    InterfacePtr<IStyleInfo> settings(cmd.get(), IID_ISTYLEINFO);
    InterfacePtr<ITableAttributes> attributes(cmd.get(), IID_ITABLEATTRIBUTES);
    ASSERT_TRUE(cmd && target && settings && attributes);
    // The item list is the document's workspace, taken from the swatch helper.
    cmd->SetItemList(UIDList(pagehost::swatch::WorkspaceOf(db_)));
    target->Set(UIDRef(db_, head));
    settings->SetName(Name("Head"));
    InterfacePtr<ITableStyleUtils> utils(UtilsBoss::QueryUtils<ITableStyleUtils>());
    AttributeBossList current;
    ASSERT_EQ(utils->GetStyleAttributes(UIDRef(db_, head), current), kSuccess);
    EXPECT_EQ(current.CountBosses(), 2);
    attributes->ApplyAttributes(&current);
    const AttributeBossList replaced = ListOf({Swatch(kCellAttrFillColorBoss, registration_)});
    attributes->ApplyAttributes(&replaced);
    ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);

    // Reads the fill through Head's based-on chain, or returns kInvalidUID when there is none.
    auto fill = [&] {
        InterfacePtr<ITableAttrUID> v(AdoptAs<ITableAttrUID>(
            tb::QueryStyleChainAttribute(db_, head, kCellAttrFillColorBoss, IID_ITABLEATTRUID)));
        return v ? v->Get() : kInvalidUID;
    };
    EXPECT_EQ(fill(), registration_);
    EXPECT_EQ(ts::OwnAttributes(db_, head).CountBosses(), 2) << "the stroke weight stays";
    // Undo brings back paper and redo brings back registration, so the command records both the
    // old and the new attribute set.
    ASSERT_TRUE(Undo());
    EXPECT_EQ(fill(), paper_);
    ASSERT_TRUE(Redo());
    EXPECT_EQ(fill(), registration_);
}

TEST_F(TableStyleResolveTest, ACellReadsItsOverrideThenCellStyleChainThenTableThenTableStyle) {
    // Grid fills black and Base fills paper. Head, based on Base, adds only a top stroke, so
    // Head's fill comes from Base. The second-row cells have no cell style, so they fall through
    // to Grid.
    const UID grid = Style(StyleKind::kTable, "Grid", kInvalidUID, {Swatch(kCellAttrFillColorBoss, black_)});
    const UID base = Style(StyleKind::kCell, "Base", kInvalidUID, {Swatch(kCellAttrFillColorBoss, paper_)});
    const UID head = Style(StyleKind::kCell, "Head", base, {Real(kCellAttrTopStrokeWeightBoss, 3)});
    const UID table =
        Table(grid, {Cell(0, 0, head), Cell(0, 1, head, {Swatch(kCellAttrFillColorBoss, registration_)}),
                     Cell(1, 0, kInvalidUID), Cell(1, 1, kInvalidUID)});
    EXPECT_EQ(Fill(table, 0, 0), paper_) << "through the cell style's based-on chain";
    EXPECT_EQ(Fill(table, 0, 1), registration_) << "the override first";
    EXPECT_EQ(Fill(table, 1, 0), black_) << "the table style's";
    // The table's own attribute comes before its style's; the default after everything.
    const UID plain = Table(kInvalidUID, {}, {Swatch(kCellAttrFillColorBoss, none_)});
    EXPECT_EQ(Fill(plain, 1, 1), none_);
    const UID bare = Table(kInvalidUID, {});
    // bare has neither a style nor its own attributes, so its cells get the default from
    // TableAttrDefault.
    EXPECT_EQ(Fill(bare, 0, 0), tb::TableAttrDefault(db_, kCellAttrFillColorBoss).uid);

    // Changing a style in the chain changes what the cells show, and undo takes it back.
    ts::StyleEdit edit;
    // Only attributes is set on the edit. Base's fill becomes black, and cell (0,0) follows
    // because Head inherits it, which is ahead of Grid's black in the order. Undo restores paper.
    const AttributeBossList list = ListOf({Swatch(kCellAttrFillColorBoss, black_)});
    edit.attributes = &list;
    std::string error;
    ASSERT_TRUE(ts::EditStyle(db_, base, edit, error)) << error;
    EXPECT_EQ(Fill(table, 0, 0), black_);
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Fill(table, 0, 0), paper_);
}

TEST_F(TableStyleResolveTest, SuitesApplyStylesToTheSelectedTableAndCells) {
    const UID grid = Style(StyleKind::kTable, "Grid", kInvalidUID, {Swatch(kCellAttrFillColorBoss, black_)});
    const UID head = Style(StyleKind::kCell, "Head", kInvalidUID, {Swatch(kCellAttrFillColorBoss, paper_)});
    // The table starts with no table style and no cell specs.
    const UID table = Table(kInvalidUID, {});
    InterfacePtr<ITableModel> model(InstantiateAs<ITableModel>(db_, table, IID_ITABLEMODEL));
    InterfacePtr<ISelectionUtils> utils(UtilsBoss::QueryUtils<ISelectionUtils>());
    ASSERT_TRUE(model && utils);

    // Nothing selected: the manager answers neither suite.
    ISelectionManager* selection = utils->GetActiveSelection();
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(InterfacePtr<ITableStyleSuite>(selection, UseDefaultIID()).get(), nullptr);

    // Selecting the whole table makes the table-style suite answer.
    ASSERT_TRUE(utils->SelectTable(model.get()));
    InterfacePtr<ITableStyleSuite> tables(selection, UseDefaultIID());
    ASSERT_TRUE(tables);
    // Applying a cell style through the table suite fails, and the table keeps no table style.
    EXPECT_EQ(tables->ApplyTableStyle(UIDRef(db_, head), 0, 0), kFailure) << "a cell style is no table style";
    EXPECT_EQ(model->GetTableStyle(), kInvalidUID);
    ASSERT_EQ(tables->ApplyTableStyle(UIDRef(db_, grid), 0, 0), kSuccess);
    EXPECT_EQ(model->GetTableStyle(), grid);
    // Cell (1,1) has no cell style, so it now shows Grid's black.
    EXPECT_EQ(Fill(table, 1, 1), black_);

    // As the checks below show, this area covers cell (0,1) but not cell (1,0).
    ASSERT_TRUE(utils->SelectTableCells(model.get(), GridArea(0, 0, 1, 2)));
    InterfacePtr<ICellStyleSuite> cells(selection, UseDefaultIID());
    ASSERT_TRUE(cells);
    ASSERT_EQ(cells->ApplyCellStyle(UIDRef(db_, head), 0), kSuccess);
    EXPECT_EQ(model->GetCellStyle(GridAddress(0, 1)), head);
    EXPECT_EQ(model->GetCellStyle(GridAddress(1, 0)), kInvalidUID);
    EXPECT_EQ(Fill(table, 0, 1), paper_);
    // Cell (1,0) stays outside the area and keeps Grid's black.
    EXPECT_EQ(Fill(table, 1, 0), black_);
    // A single undo removes the cell style from the selected cells.
    ASSERT_TRUE(Undo());
    EXPECT_EQ(model->GetCellStyle(GridAddress(0, 1)), kInvalidUID);
}

TEST_F(TableStyleResolveTest, StyleAttributesAreSwatchUsesAndGoToNoneWithTheirSwatch) {
    std::string error;
    // The swatch components are passed as given, and true is passed through unchanged to
    // NewSwatch.
    SwatchValues values;
    values.name = Name("Red");
    values.components = {0, 1, 1, 0};
    const UID red = pagehost::swatch::NewSwatch(db_, values, true, error);
    ASSERT_NE(red, kInvalidUID) << error;
    const UID head = Style(StyleKind::kCell, "Head", kInvalidUID, {Swatch(kCellAttrFillColorBoss, red)});
    InterfacePtr<ISwatchUtils> swatches(UtilsBoss::QueryUtils<ISwatchUtils>());
    // Head's fill counts as a use of red, so the swatch utilities report red as used.
    EXPECT_TRUE(swatches->IsUsed(db_, red, kFalse));
    ASSERT_TRUE(pagehost::swatch::DeleteSwatch(db_, red, error)) << error;
    // After red is deleted, Head's fill reads through its chain as the None swatch.
    InterfacePtr<ITableAttrUID> fill(AdoptAs<ITableAttrUID>(
        tb::QueryStyleChainAttribute(db_, head, kCellAttrFillColorBoss, IID_ITABLEATTRUID)));
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->Get(), none_);
}

}  // namespace
