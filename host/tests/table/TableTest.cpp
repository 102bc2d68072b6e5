// Tables: the grid with merged cells in host order, cell text as stories, attribute reads over
// areas (common value against mixed), changes through the modifier as one undoable command,
// swatch uses in cells, a document saved and opened again, and table selections: their suites,
// targets, messages, and undo taking a selected table away.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CmdUtils.h"
#include "CommandProcessor.h"
#include "CreateObject.h"
#include "Documents.h"
#include "Fixture.h"
#include "HostFixture.h"
#include "IActiveContext.h"
#include "IIntegratorTarget.h"
#include "ISelectionUtils.h"
#include "ISession.h"
#include "ISubject.h"
#include "ITableAttrAccessor.h"
#include "ITableAttrModifier.h"
#include "ITableAttributes.h"
#include "ITableModel.h"
#include "ITableParts.h"
#include "ITableSelectionSuite.h"
#include "ITableTarget.h"
#include "ITextModel.h"
#include "InterfacePtr.h"
#include "Layout.h"
#include "RenderedPage.h"
#include "Selection.h"
#include "SwatchEdit.h"
#include "SwatchFixture.h"
#include "Tables.h"
#include "TextEdit.h"
#include "TextSupport.h"
#include "../fixtures/selection-probe/ISelectionProbe.h"
#include "swatch/SwatchUses.h"

namespace {

namespace layout = pagehost::layout;
namespace table = pagehost::table;
using namespace selection_probe;

// A 3 x 3 table: the top row's first two cells merged, the lower right 2 x 2 merged; mixed fills.
constexpr const char* kFixture = R"(swatches:
  - {name: Red, color: {space: rgb, values: [255, 0, 0]}}
  - {name: Blue, color: {space: rgb, values: [0, 0, 255]}}
spreads:
  - pages: [{}]
    items:
      - {type: spline, bounds: [20, 20, 400, 300], frameKind: 4, story: 1}
stories:
  - text: "Before\n\uFFFC\nAfter"
tables:
  - story: 1
    at: 7
    rows: [20, 20, 30]
    columns: [50, 60, 70]
    attributes: {"0xB67B": Blue}
    cells:
      - {at: [0, 0], span: [1, 2], text: "Head", attributes: {Fill Color: Red}}
      - {at: [0, 2], attributes: {Fill Color: Red}}
      - {at: [1, 1], span: [2, 2], text: "Big\nTwo", attributes: {Fill Color: Blue, "0xB6DA": Red}}
)";

class TableTest : public HostFixture {
protected:
    void SetUp() override { StartHost("table", "fixture_selection_probe"); }

    static ISelectionManager* Selection() {
        IActiveContext* context = GetExecutionContextSession()->GetActiveContext();
        return context ? context->GetContextSelection() : nullptr;
    }
    IDataBase* Open() {
        std::string error;
        IDataBase* db = pagehost::fixture::OpenFixtureText(kFixture, "table.yaml", error);
        EXPECT_NE(db, nullptr) << error;
        return db;
    }
    static InterfacePtr<ITableModel> Model(IDataBase* db) {
        const std::vector<UID> tables = table::Tables(db);
        EXPECT_EQ(tables.size(), 1u);
        return tables.empty() ? InterfacePtr<ITableModel>() : InstantiateAs<ITableModel>(db, tables[0]);
    }
    static UID Swatch(IDataBase* db, const char* name) { return pagehost::swatch::SwatchRefs(db).Find(name); }
    static UID UIDOf(IPMUnknown* attr) {
        InterfacePtr<ITableAttrUID> v(attr, UseDefaultIID());
        return v ? v->Get() : UID(0xFFFFFFFF);
    }
    static AttributeBossList List(ClassID cls, UID swatch) {
        AttributeBossList list;
        table::TableAttrValue v = table::TableAttrDefault(nullptr, cls);
        v.uid = swatch;
        InterfacePtr<IPMUnknown> attr(table::NewTableAttribute(v, IID_IUNKNOWN));
        list.ApplyAttribute(attr.get());
        return list;
    }
    std::string Dump(IDataBase* db, const char* part = "tables") {
        std::string out, error;
        EXPECT_TRUE(pagehost::fixture::DumpDocument(db, part, out, error)) << error;
        return out;
    }
};

TEST_F(TableTest, TheGridKeepsMergedCellsInHostOrderWithTheirTextAndLinks) {
    IDataBase* db = Open();
    InterfacePtr<ITableModel> model = Model(db);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->GetTotalArea(), GridArea(0, 0, 3, 3));
    // Anchors row by row: (0,0) spanning two, (0,2), (1,0), (1,1) spanning 2 x 2, (2,0).
    std::vector<GridArea> cells;
    for (TableCellIterator it(model.get()); !it.IsDone(); ++it) cells.push_back(it.Area());
    EXPECT_EQ(cells, (std::vector<GridArea>{GridArea(0, 0, 1, 2), GridArea(0, 2, 1, 3), GridArea(1, 0, 2, 1),
                                            GridArea(1, 1, 3, 3), GridArea(2, 0, 3, 1)}));
    // Any position of a merged cell names it; outside the grid the bad preset answers.
    EXPECT_EQ(model->GetCellAnchor(GridAddress(2, 2)), GridAddress(1, 1));
    EXPECT_EQ(model->GetCellIndex(GridAddress(0, 1)), 0);
    EXPECT_EQ(model->GetCellArea(GridAddress(3, 0)), GridArea());
    EXPECT_TRUE(GridArea().IsEmpty());
    EXPECT_EQ(GridArea().topRow, kBadGridCoordinate);
    EXPECT_EQ(model->GetAnchorPosition(), 7);

    // Story -> table list -> model; frame -> model; cell text through 0x26C and back through 0xB624.
    const UIDRef story = model->GetStoryRef();
    InterfacePtr<ITableModelList> list = InstantiateAs<ITableModelList>(db, story.GetUID());
    ASSERT_TRUE(list);
    ASSERT_EQ(list->GetModelCount(), 1);
    EXPECT_EQ(list->GetNthModelRef(0).GetUID(), ::GetUID(model.get()));
    InterfacePtr<ITableFrame> frame = InstantiateAs<ITableFrame>(db, model->GetFrameUID());
    ASSERT_TRUE(frame);
    EXPECT_EQ(db->GetClass(model->GetFrameUID()), kTableFrameBoss);
    EXPECT_EQ(frame->GetModelRef().GetUID(), ::GetUID(model.get()));
    InterfacePtr<ITableTextContainer> texts(model, UseDefaultIID());
    InterfacePtr<ITextModel> big(texts->QueryTextModel(GridAddress(2, 1)));
    ASSERT_TRUE(big);
    EXPECT_EQ(big->CopyRange(texts->GetTextStart(GridAddress(1, 1)), texts->GetTextSpan(GridAddress(1, 1))),
              WideString("Big\rTwo"));
    // Cell stories are no stories of the document's list.
    EXPECT_EQ(pagehost::text::Stories(db).size(), 1u);
    InterfacePtr<ITableUtils> utils(UtilsBoss::QueryUtils<ITableUtils>());
    ASSERT_TRUE(utils);
    EXPECT_TRUE(utils->InsideTable(big.get(), 2));
    EXPECT_EQ(utils->GetCellArea(big.get(), 2), GridArea(1, 1, 3, 3));
    InterfacePtr<ITextModel> outside = InstantiateAs<ITextModel>(db, story.GetUID());
    EXPECT_FALSE(utils->InsideTable(outside.get(), 0));
    EXPECT_EQ(utils->GetCellArea(outside.get(), 0), GridArea());
}

TEST_F(TableTest, AttributeReadsGiveTheCommonValueOrNothingWhenMixed) {
    IDataBase* db = Open();
    InterfacePtr<ITableModel> model = Model(db);
    ASSERT_TRUE(model);
    InterfacePtr<ITableAttrModifier> modifier(model, UseDefaultIID());
    ASSERT_TRUE(modifier);
    // Reached from the modifier as from the model.
    InterfacePtr<ITableAttrAccessor> accessor(modifier, UseDefaultIID());
    ASSERT_TRUE(accessor);
    const UID red = Swatch(db, "Red"), blue = Swatch(db, "Blue");
    struct Case {
        GridArea area;
        UID fill;  // 0xFFFFFFFF: mixed, no common value
    };
    const Case cases[] = {
        {GridArea(0, 0, 1, 3), red},              // both top cells
        {GridArea(0, 1, 1, 3), red},              // half of the merged cell counts it whole
        {GridArea(0, 0, 2, 3), UID(0xFFFFFFFF)},  // red, red, none, blue
        {GridArea(2, 2, 3, 3), blue},             // inside the merged cell
        {GridArea(2, 0, 3, 1), kInvalidUID},      // no fill set: none
        {GridArea(0, 0, 0, 1), UID(0xFFFFFFFF)},  // empty area
        {GridArea(2, 2, 4, 3), UID(0xFFFFFFFF)},  // leaves the grid
    };
    for (const Case& c : cases) {
        InterfacePtr<IPMUnknown> common(
            accessor->QueryCellAttributeCommon(c.area, kCellAttrFillColorBoss, IID_ITABLEATTRUID));
        EXPECT_EQ(UIDOf(common.get()), c.fill) << c.area.topRow << "," << c.area.leftCol;
    }
    // Defaults: black 1-point strokes at 100% tint, no clipping; the table's own attributes.
    InterfacePtr<ITableAttrRealNumber> weight(AdoptAs<ITableAttrRealNumber>(accessor->QueryCellAttribute(
        GridAddress(0, 0), CellEdgeStrokeWeightClass(kCellEdgeBottom), IID_ITABLEATTRREALNUMBER)));
    ASSERT_TRUE(weight);
    EXPECT_EQ(weight->Get(), 1.0);
    InterfacePtr<IPMUnknown> top(
        accessor->QueryCellAttribute(GridAddress(0, 0), kCellAttrTopStrokeColorBoss, IID_ITABLEATTRUID));
    EXPECT_EQ(UIDOf(top.get()), Swatch(db, "Black"));
    InterfacePtr<IPMUnknown> tableFill(accessor->QueryTableAttribute(ClassID{0xB67B}, IID_ITABLEATTRUID));
    EXPECT_EQ(UIDOf(tableFill.get()), blue);

    // Clipping over a mixed area: applied to part of it, the common value goes; over all, it comes.
    auto clip = [&](const GridArea& area) {
        InterfacePtr<ITableAttrBoolean> v(AdoptAs<ITableAttrBoolean>(
            accessor->QueryCellAttributeCommon(area, kCellAttrClipContentsBoss, IID_ITABLEATTRBOOLEAN)));
        return v ? (v->Get() ? 1 : 0) : -1;
    };
    EXPECT_EQ(clip(model->GetTotalArea()), 0);
    AttributeBossList on;
    {
        table::TableAttrValue v = table::TableAttrDefault(db, kCellAttrClipContentsBoss);
        v.flag = true;
        InterfacePtr<IPMUnknown> attr(table::NewTableAttribute(v, IID_IUNKNOWN));
        on.ApplyAttribute(attr.get());
    }
    ASSERT_EQ(modifier->ApplyOverrides(GridArea(0, 0, 1, 1), &on), kSuccess);
    EXPECT_EQ(clip(model->GetTotalArea()), -1);
    EXPECT_EQ(clip(GridArea(0, 0, 1, 2)), 1);
    ASSERT_EQ(modifier->ApplyOverrides(model->GetTotalArea(), &on), kSuccess);
    EXPECT_EQ(clip(model->GetTotalArea()), 1);
    // One undo step each: undone, the table is as the fixture made it.
    ASSERT_TRUE(pagehost::cmd::Undo());
    ASSERT_TRUE(pagehost::cmd::Undo());
    EXPECT_EQ(clip(model->GetTotalArea()), 0);
    ASSERT_TRUE(pagehost::cmd::Redo());
    EXPECT_EQ(clip(GridArea(0, 0, 1, 2)), 1);

    // Refused, changing nothing: no list, an area leaving the grid, a table class on cells.
    const std::string before = Dump(db);
    EXPECT_EQ(modifier->ApplyOverrides(GridArea(0, 0, 1, 1), nullptr), kFailure);
    EXPECT_EQ(modifier->ApplyOverrides(GridArea(2, 2, 5, 5), &on), kFailure);
    const AttributeBossList tableOnly = List(ClassID{0xB67B}, red);
    EXPECT_EQ(modifier->ApplyOverrides(GridArea(0, 0, 1, 1), &tableOnly), kFailure);
    ErrorUtils::PMResetGlobalErrorCode();
    EXPECT_EQ(Dump(db), before);
    // The table's own attributes change through the same modifier.
    ASSERT_EQ(modifier->ApplyTableOverrides(&tableOnly), kSuccess);
    InterfacePtr<IPMUnknown> changed(accessor->QueryTableAttribute(ClassID{0xB67B}, IID_ITABLEATTRUID));
    EXPECT_EQ(UIDOf(changed.get()), red);
}

// A table takes its rows' height in its story's column: drawn, "Before" stands above the table's
// red top row and "After" starts below its blue bottom rows, nothing of either inside the table.
TEST_F(TableTest, TextBeforeAndAfterATableLiesOutsideIt) {
    IDataBase* db = Open();
    ASSERT_NE(db, nullptr);
    RenderedPage page(db, layout::Pages(db).at(0), (dir_ / "table.png").string());
    std::string error;
    ASSERT_TRUE(page.Render(error)) << error;
    const auto colour = [&](double x, double y) { return page.At(x, y) & 0xFFFFFF; };
    double top = -1, bottom = -1;
    for (double y = 20; y < 300; ++y) {
        if (top < 0 && colour(40, y) == 0xFF0000) top = y;  // the merged red cell of the top row
        if (colour(150, y) == 0x0000FF) bottom = y;         // the merged blue cell of the lower rows
    }
    ASSERT_GT(top, 0);
    EXPECT_NEAR(bottom - top, 70, 3) << "the rows' height";
    std::string before, after;
    for (const RenderedPage::Glyph& g : page.Glyphs(20, 300)) {
        if (g.left > 20 + 180) continue;
        if (g.baseline < top) {
            before += g.text;
        } else if (g.top > bottom) {
            after += g.text;
        } else if (g.left < 22) {  // at the column's edge: the story's own text, not a cell's
            ADD_FAILURE() << g.text << " at " << g.baseline << " drawn inside the table";
        }
    }
    EXPECT_EQ(before, "Before");
    EXPECT_EQ(after, "After");
}

TEST_F(TableTest, CellAndTableColoursAreSwatchUsesAndADeletedSwatchLeavesNone) {
    IDataBase* db = Open();
    InterfacePtr<ITableModel> model = Model(db);
    ASSERT_TRUE(model);
    InterfacePtr<ITableAttrAccessor> accessor(model, UseDefaultIID());
    const UID red = Swatch(db, "Red"), blue = Swatch(db, "Blue");
    EXPECT_TRUE(pagehost::swatch::IsSwatchNamed(db, red));
    EXPECT_TRUE(pagehost::swatch::IsSwatchNamed(db, blue));

    std::string error;
    ASSERT_TRUE(pagehost::swatch::DeleteSwatch(db, red, error)) << error;
    const UID none = Swatch(db, "None");
    InterfacePtr<IPMUnknown> fill(
        accessor->QueryCellAttribute(GridAddress(0, 2), kCellAttrFillColorBoss, IID_ITABLEATTRUID));
    EXPECT_EQ(UIDOf(fill.get()), none);
    InterfacePtr<IPMUnknown> other(
        accessor->QueryCellAttribute(GridAddress(1, 1), ClassID{0xB6DA}, IID_ITABLEATTRUID));
    EXPECT_EQ(UIDOf(other.get()), none);
    // The table's own colour goes likewise; undo brings the swatch and its uses back.
    ASSERT_TRUE(pagehost::swatch::DeleteSwatch(db, blue, error)) << error;
    InterfacePtr<IPMUnknown> own(accessor->QueryTableAttribute(ClassID{0xB67B}, IID_ITABLEATTRUID));
    EXPECT_EQ(UIDOf(own.get()), none);
    ASSERT_TRUE(pagehost::cmd::Undo());
    ASSERT_TRUE(pagehost::cmd::Undo());
    InterfacePtr<IPMUnknown> back(
        accessor->QueryCellAttribute(GridAddress(0, 2), kCellAttrFillColorBoss, IID_ITABLEATTRUID));
    EXPECT_EQ(UIDOf(back.get()), red);
    EXPECT_TRUE(pagehost::swatch::IsSwatchNamed(db, red));
}

TEST_F(TableTest, ATableDumpsEqualAndOpensEqualFromTheDocumentFile) {
    IDataBase* db = Open();
    const std::string tables = Dump(db);
    EXPECT_EQ(
        tables,
        "tables:\n"
        "  - story: 1\n"
        "    at: 7\n"
        "    rows: [20, 20, 30]\n"
        "    columns: [50, 60, 70]\n"
        "    attributes: {0xB67B: Blue}\n"
        "    cells:\n"
        "      - {at: [0, 0], span: [1, 2], text: \"Head\", attributes: {Fill Color: Red}}\n"
        "      - {at: [0, 2], attributes: {Fill Color: Red}}\n"
        "      - {at: [1, 1], span: [2, 2], text: \"Big\\nTwo\", attributes: {Fill Color: Blue, 0xB6DA: "
        "Red}}\n");
    std::string all, error;
    ASSERT_TRUE(pagehost::fixture::DumpDocument(db, "", all, error)) << error;
    IDataBase* again = pagehost::fixture::OpenFixtureText(all, "dump.yaml", error);
    ASSERT_NE(again, nullptr) << error;
    std::string second;
    ASSERT_TRUE(pagehost::fixture::DumpDocument(again, "", second, error));
    EXPECT_EQ(second, all);
    const std::string file = (dir_ / "table.phd").string();
    ASSERT_TRUE(pagehost::document::SaveDocument(again, file, error)) << error;
    IDataBase* reopened = pagehost::document::OpenDocument(file, error);
    ASSERT_NE(reopened, nullptr) << error;
    std::string third;
    ASSERT_TRUE(pagehost::fixture::DumpDocument(reopened, "", third, error));
    EXPECT_EQ(third, all);

    // Faults: cells overlapping, an anchor that is no U+FFFC.
    std::string bad = kFixture;
    bad.replace(bad.find("at: [0, 2]"), 10, "at: [0, 1]");
    EXPECT_EQ(pagehost::fixture::OpenFixtureText(bad, "bad.yaml", error), nullptr);
    EXPECT_NE(error.find("cells overlap at 0,1"), std::string::npos) << error;
    bad = kFixture;
    bad.replace(bad.find("at: 7"), 5, "at: 2");
    EXPECT_EQ(pagehost::fixture::OpenFixtureText(bad, "bad.yaml", error), nullptr);
    EXPECT_NE(error.find("no free anchor character at 2"), std::string::npos) << error;

    // A grid past the cells a document may hold is refused before any cell is made, however few
    // bytes it takes to ask for it: 65536 by 65536 is 2^32 cells, none at all in 32 bits.
    const auto sizes = [](int count) {
        std::string list = "[";
        for (int i = 0; i < count; ++i) list += i ? ", 1" : "1";
        return list + "]";
    };
    for (const auto& [rows, columns] : {std::pair{65536, 65536}, std::pair{50001, 1}, std::pair{251, 200}}) {
        bad = kFixture;
        bad.replace(bad.find("[20, 20, 30]"), 12, sizes(rows));
        bad.replace(bad.find("[50, 60, 70]"), 12, sizes(columns));
        EXPECT_EQ(pagehost::fixture::OpenFixtureText(bad, "bad.yaml", error), nullptr);
        EXPECT_EQ(error, "bad.yaml:11: table past the 50000 cells a fixture's tables may hold");
    }
}

TEST_F(TableTest, EveryCellAndTableColourClassOfTheColourFinderIsKeptAndRead) {
    // The fifteen cell colour classes and the twenty-four table colour classes the colour finder
    // reads, each naming its own swatch: one cell holds the cell classes, the table the others.
    const std::vector<uint32> cellClasses = {0xB63D,  0xB649,  0xB64A,  0xB64B,  0xB64C,
                                             0xB6E9,  0xB6EE,  0x10420, 0x10421, 0x10422,
                                             0x10423, 0x10425, 0x10426, 0x10424, 0xB6DA};
    const std::vector<uint32> tableClasses = {0xB67B,  0xB67C,  0xB67F,  0xB680,  0xB654,  0xB657,
                                              0xB65A,  0xB65D,  0xB635,  0xB684,  0xB685,  0xB638,
                                              0xB68A,  0xB68B,  0x10429, 0x1042A, 0x1042B, 0x1042C,
                                              0x10427, 0x1042D, 0x1042E, 0x10428, 0x1042F, 0x10430};
    std::string swatches = "swatches:\n", cell, own;
    auto add = [&](uint32 cls, std::string& into) {
        const std::string name = "S" + textsupport::HexID(cls);
        swatches += "  - {name: " + name + ", color: {space: rgb, values: [1, 2, 3]}}\n";
        into += std::string(into.empty() ? "" : ", ") + "\"" + textsupport::HexID(cls) + "\": " + name;
    };
    for (const uint32 cls : cellClasses) add(cls, cell);
    for (const uint32 cls : tableClasses) add(cls, own);
    const std::string text = swatches +
                             "stories:\n  - text: \"\\uFFFC\"\ntables:\n  - {story: 1, at: 0, rows: [10], "
                             "columns: [10], attributes: {" +
                             own + "}, cells: [{at: [0, 0], attributes: {" + cell + "}}]}\n";
    std::string error;
    IDataBase* db = pagehost::fixture::OpenFixtureText(text, "colours.yaml", error);
    ASSERT_NE(db, nullptr) << error;
    InterfacePtr<ITableModel> model = Model(db);
    InterfacePtr<ITableAttrAccessor> accessor(model, UseDefaultIID());
    ASSERT_TRUE(accessor);
    for (const uint32 cls : cellClasses) {
        InterfacePtr<IPMUnknown> v(
            accessor->QueryCellAttribute(GridAddress(0, 0), ClassID{cls}, IID_ITABLEATTRUID));
        EXPECT_EQ(UIDOf(v.get()), Swatch(db, ("S" + textsupport::HexID(cls)).c_str()))
            << textsupport::HexID(cls);
    }
    InterfacePtr<ITableAttributes> holder(model, UseDefaultIID());
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->CountBosses(), static_cast<int32>(tableClasses.size()));
    for (const uint32 cls : tableClasses) {
        InterfacePtr<IPMUnknown> v(holder->QueryByClassID(ClassID{cls}, IID_ITABLEATTRUID));
        EXPECT_EQ(UIDOf(v.get()), Swatch(db, ("S" + textsupport::HexID(cls)).c_str()))
            << textsupport::HexID(cls);
    }
    // A table class is no cell's attribute.
    EXPECT_EQ(
        pagehost::fixture::OpenFixtureText(
            "stories:\n  - text: \"\\uFFFC\"\ntables:\n  - {story: 1, at: 0, rows: [10], columns: [10], "
            "cells: [{at: [0, 0], attributes: {\"0xB67B\": Black}}]}\n",
            "bad.yaml", error),
        nullptr);
    EXPECT_NE(error.find("0xB67B is a table's attribute, not a cell's"), std::string::npos) << error;
    std::string all, again;
    ASSERT_TRUE(pagehost::fixture::DumpDocument(db, "", all, error)) << error;
    IDataBase* reopened = pagehost::fixture::OpenFixtureText(all, "dump.yaml", error);
    ASSERT_NE(reopened, nullptr) << error;
    ASSERT_TRUE(pagehost::fixture::DumpDocument(reopened, "", again, error)) << error;
    EXPECT_EQ(again, all);
}

class TableSelection : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        ASSERT_TRUE(observed_.Attach());
    }
    void TearDown() override {
        observed_.Detach();
        TableTest::TearDown();
    }
    std::vector<std::string> Told() { return observed_.Told(); }
    ObservedSelection observed_;
};

TEST_F(TableSelection, ATableSelectionCarriesTheTableSuiteWithItsTableAndArea) {
    IDataBase* db = Open();
    InterfacePtr<ITableModel> model = Model(db);
    ASSERT_TRUE(model);
    Told();
    // The table selection suite is there with nothing selected; cells widen to whole merged cells.
    InterfacePtr<ITableSelectionSuite> selecting(Selection(), UseDefaultIID());
    ASSERT_TRUE(selecting);
    EXPECT_FALSE(selecting->SelectCells(model.get(), GridArea(2, 2, 4, 3)));
    EXPECT_FALSE(selecting->SelectCells(model.get(), GridArea()));
    EXPECT_TRUE(Told().empty());
    ASSERT_TRUE(selecting->SelectCells(model.get(), GridArea(0, 1, 2, 2)));
    EXPECT_EQ(Told(), (std::vector<std::string>{"changed 0"}));

    InterfacePtr<IIntegratorTarget> integrator(Selection(), UseDefaultIID());
    EXPECT_TRUE(integrator->GetTarget(IID_ILAYOUTTARGET)->empty());
    EXPECT_TRUE(integrator->GetTarget(IID_ITEXTTARGET)->empty());
    const auto tables = integrator->GetTarget(IID_ITABLETARGET);
    ASSERT_EQ(tables->size(), 1);
    auto* target = static_cast<ITableTarget*>((*tables)[0]);
    EXPECT_EQ(target->GetModel(), UIDRef(db, ::GetUID(model.get())));
    EXPECT_EQ(target->GetRange(), GridArea(0, 0, 3, 3));
    InterfacePtr<IProbeSuite> probe(Selection(), UseDefaultIID());
    ASSERT_TRUE(probe);
    std::vector<std::string> labels;
    probe->Collect(labels);
    EXPECT_EQ(labels, (std::vector<std::string>{"table 0,0-3,3"}));
    EXPECT_EQ(pagehost::selection::DescribeSelection(),
              "cells " + textsupport::HexID(::GetUID(model.get()).Get()) + " 0 0 3 3 | suites table");

    // A command on the table keeps the selection; text or items selected replace it.
    InterfacePtr<ITableAttrModifier> modifier(model, UseDefaultIID());
    const AttributeBossList red = List(kCellAttrFillColorBoss, Swatch(db, "Red"));
    ASSERT_EQ(modifier->ApplyOverrides(GridArea(2, 0, 3, 1), &red), kSuccess);
    EXPECT_EQ(Told(), (std::vector<std::string>{"attributes 1"}));
    InterfacePtr<ISelectionUtils> utils(UtilsBoss::QueryUtils<ISelectionUtils>());
    ASSERT_TRUE(utils->SelectTable(model.get()));
    EXPECT_TRUE(Told().empty());  // the whole table was selected already
    const UID story = model->GetStoryRef().GetUID();
    ASSERT_TRUE(Selection()->SelectTextRange(UIDRef(db, story), RangeData(0, 3)));
    UIDRef table;
    GridArea area;
    EXPECT_FALSE(Selection()->GetTableSelection(table, area));
    labels.clear();
    probe->Collect(labels);
    EXPECT_EQ(labels, (std::vector<std::string>{"text 0-3"}));
}

TEST_F(TableSelection, TextInACellKnowsItsCellAndUndoTakesASelectedTableAway) {
    IDataBase* db = Open();
    InterfacePtr<ITableModel> model = Model(db);
    ASSERT_TRUE(model);
    InterfacePtr<ITableTextContainer> texts(model, UseDefaultIID());
    const UIDRef cell = texts->GetTextModelRef(GridAddress(1, 2));
    ASSERT_TRUE(Selection()->SelectTextRange(cell, RangeData(1, 1)));
    InterfacePtr<IIntegratorTarget> integrator(Selection(), UseDefaultIID());
    const auto inTable = integrator->GetTarget(IID_ITABLETEXTSELECTION);
    ASSERT_EQ(inTable->size(), 1);
    auto* text = static_cast<ITableTextSelection*>((*inTable)[0]);
    EXPECT_TRUE(text->IsTextSelectionInTable());
    EXPECT_EQ(text->GetTableModel().GetUID(), ::GetUID(model.get()));
    EXPECT_EQ(text->GetCellArea(), GridArea(1, 1, 3, 3));
    ASSERT_TRUE(Selection()->SelectTextRange(model->GetStoryRef(), RangeData(0, 1)));
    EXPECT_FALSE(text->IsTextSelectionInTable());
    EXPECT_EQ(text->GetCellArea(), GridArea());

    // A table made by one command and selected: undo takes it and its selection away.
    std::string error;
    const UID story = pagehost::text::NewStory(db, WideString("x"), error);
    table::TableSpec spec;
    spec.story = story;
    spec.position = 0;
    spec.heights = {10};
    spec.widths = {10, 10};
    const UID made = table::ProcessNewTable(db, spec, error);
    ASSERT_NE(made, kInvalidUID) << error;
    InterfacePtr<ITableModel> small = InstantiateAs<ITableModel>(db, made);
    EXPECT_EQ(small->GetCellCount(), 2);
    ASSERT_TRUE(Selection()->SelectTableCells(UIDRef(db, made), GridArea(0, 1, 1, 2)));
    Told();
    // Deleting the anchor character takes the table out of its story and out of the selection;
    // undoing that brings the table back, not its selection.
    InterfacePtr<ITextModel> anchored = InstantiateAs<ITextModel>(db, story);
    ASSERT_EQ(anchored->Delete(0, 1), kSuccess);
    EXPECT_FALSE(Selection()->SelectionExists());
    EXPECT_EQ(Told(), (std::vector<std::string>{"changed 0"}));
    EXPECT_EQ(table::Tables(db).size(), 1u);
    ASSERT_TRUE(pagehost::cmd::Undo());
    EXPECT_EQ(table::Tables(db).size(), 2u);
    ASSERT_TRUE(Selection()->SelectTableCells(UIDRef(db, made), GridArea(0, 1, 1, 2)));
    Told();
    ASSERT_TRUE(pagehost::cmd::Undo());
    EXPECT_FALSE(Selection()->SelectionExists());
    EXPECT_EQ(Told(), (std::vector<std::string>{"changed 0"}));
    EXPECT_EQ(table::Tables(db).size(), 1u);
}

}  // namespace
