// Tables of a package: the grid, merged cells, cell text with its styles and overrides, table and
// cell styles with groups and based-on chains, overrides, the dump, a save and reopen, the
// drawing; and a malformed table mended and reported, never written outside its grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InterfacePtr.h"

#include "RenderedPicture.h"
#include "AlertAnswers.h"
#include "Documents.h"
#include "Fixture.h"
#include "GraphicsRecording.h"
#include "HostFixture.h"
#include "IAttributeStrand.h"
#include "IGraphicsPort.h"
#include "ISwatchList.h"
#include "IStyleGroupManager.h"
#include "IStyleInfo.h"
#include "ITableAttrAccessor.h"
#include "ITableAttributes.h"
#include "ITableModel.h"
#include "ITableParts.h"
#include "ITextModel.h"
#include "IViewPort.h"
#include "Idml.h"
#include "IdmlTestSupport.h"
#include "Layout.h"
#include "LayoutView.h"
#include "SwatchEdit.h"
#include "TableAttrValue.h"
#include "TableStyleEdit.h"
#include "Tables.h"
#include "TextEdit.h"
#include "WidgetRender.h"

namespace {

namespace layout = pagehost::layout;
namespace table = pagehost::table;
namespace tablestyle = pagehost::tablestyle;
namespace text = pagehost::text;
using tablestyle::StyleKind;

// Four process colours plus a None swatch. Red, Green and Blue are looked up by name through
// Swatch(), and the render test's probes expect these RGB values, blended with white where a tint
// applies.
const char* const kGraphic = R"(<idPkg:Graphic xmlns:idPkg="p">
<Color Self="Color/Black" Model="Process" Space="CMYK" ColorValue="0 0 0 100" Name="Black"/>
<Color Self="Color/Red" Model="Process" Space="RGB" ColorValue="255 0 0" Name="Red"/>
<Color Self="Color/Green" Model="Process" Space="RGB" ColorValue="0 255 0" Name="Green"/>
<Color Self="Color/Blue" Model="Process" Space="RGB" ColorValue="0 0 255" Name="Blue"/>
<Swatch Self="Swatch/None" Name="None"/>
</idPkg:Graphic>
)";

// Cell styles in a group with a based-on chain; table styles with a group, a chain and a region
// cell style; the package's standard ones onto the document's own.
const char* const kStyles = R"(<idPkg:Styles xmlns:idPkg="p">
<RootCharacterStyleGroup Self="c0">
 <CharacterStyle Self="CharacterStyle/$ID/[No character style]" Name="$ID/[No character style]"/>
 <CharacterStyle Self="CharacterStyle/Strong" Name="Strong" FillColor="Color/Red"/>
</RootCharacterStyleGroup>
<RootParagraphStyleGroup Self="p0">
 <ParagraphStyle Self="ParagraphStyle/$ID/[No paragraph style]" Name="$ID/[No paragraph style]"/>
 <ParagraphStyle Self="ParagraphStyle/$ID/NormalParagraphStyle" Name="$ID/NormalParagraphStyle"/>
 <ParagraphStyle Self="ParagraphStyle/Cell Body" Name="Cell Body" PointSize="9"/>
</RootParagraphStyleGroup>
<RootCellStyleGroup Self="u7e">
 <CellStyle Self="CellStyle/$ID/[None]" AppliedParagraphStyle="ParagraphStyle/$ID/[No paragraph style]" Name="$ID/[None]"/>
 <CellStyleGroup Self="CellStyleGroup/Heads" Name="Heads">
  <CellStyle Self="CellStyle/Heads%3aSub Head" Name="Sub Head" FillTint="50">
   <Properties><BasedOn type="object">CellStyle/Heads%3aHead</BasedOn></Properties>
  </CellStyle>
  <CellStyle Self="CellStyle/Heads%3aHead" Name="Head" FillColor="Color/Green" TopEdgeStrokeWeight="2"/>
 </CellStyleGroup>
</RootCellStyleGroup>
<RootTableStyleGroup Self="u80">
 <TableStyle Self="TableStyle/$ID/[No table style]" Name="$ID/[No table style]" TopBorderStrokeWeight="1"
  TopBorderStrokeColor="Color/Black" StartRowFillColor="Color/Black" BodyRegionCellStyle="CellStyle/$ID/[None]"/>
 <TableStyle Self="TableStyle/$ID/[Basic Table]" Name="$ID/[Basic Table]" KeyboardShortcut="0 0"
  ClipContentToTextCell="true">
  <Properties><BasedOn type="string">$ID/[No table style]</BasedOn></Properties>
 </TableStyle>
 <TableStyleGroup Self="TableStyleGroup/Tables" Name="Tables">
  <TableStyle Self="TableStyle/Tables%3aGrid 2" Name="Grid 2" EndColumnFillColor="Color/Blue">
   <Properties><BasedOn type="object">TableStyle/Tables%3aGrid</BasedOn></Properties>
  </TableStyle>
  <TableStyle Self="TableStyle/Tables%3aGrid" Name="Grid" TopBorderStrokeColor="Color/Blue"
   TopBorderStrokeWeight="2" HeaderRegionCellStyle="CellStyle/Heads%3aHead" BodyRegionCellStyle="n">
   <Properties><BasedOn type="string">$ID/[Basic Table]</BasedOn></Properties>
  </TableStyle>
 </TableStyleGroup>
</RootTableStyleGroup>
</idPkg:Styles>
)";

// The page's transform places its 400-point square from -200 to 200 on the spread. The frame's
// anchors at ±190 inset it 10 points on every side. The frame holds story st1, so every story a
// test passes must keep Self="st1".
const char* const kSpread = R"(<idPkg:Spread xmlns:idPkg="p">
 <Spread Self="s1" ItemTransform="1 0 0 1 0 0">
  <Page Self="p1" GeometricBounds="0 0 400 400" ItemTransform="1 0 0 1 -200 -200"/>
  <TextFrame Self="f1" ParentStory="st1" PreviousTextFrame="n" NextTextFrame="n" ItemLayer="l1"
             ItemTransform="1 0 0 1 0 0">
   <Properties><PathGeometry><GeometryPathType PathOpen="false"><PathPointArray>
    <PathPointType Anchor="-190 -190"/><PathPointType Anchor="-190 190"/>
    <PathPointType Anchor="190 190"/><PathPointType Anchor="190 -190"/>
   </PathPointArray></GeometryPathType></PathGeometry></Properties>
  </TextFrame>
 </Spread>
</idPkg:Spread>
)";

// Three rows (a header row and two body rows) of 100, 80 and 120 points: a title over two
// columns, a cell over two rows, cells with styles and overrides.
const char* const kTableStory = R"(<idPkg:Story xmlns:idPkg="p">
 <Story Self="st1">
  <ParagraphStyleRange AppliedParagraphStyle="ParagraphStyle/$ID/NormalParagraphStyle">
   <CharacterStyleRange AppliedCharacterStyle="CharacterStyle/$ID/[No character style]">
    <Table Self="t1" HeaderRowCount="1" BodyRowCount="2" FooterRowCount="0" ColumnCount="3"
     AppliedTableStyle="TableStyle/Tables%3aGrid" StartRowFillColor="Color/Red" TableDirection="LeftToRightDirection">
     <Row Self="t1r0" Name="0" SingleRowHeight="40"/>
     <Row Self="t1r1" Name="1" SingleRowHeight="50"/>
     <Row Self="t1r2" Name="2" SingleRowHeight="60" MinimumHeight="3"/>
     <Column Self="t1c0" Name="0" SingleColumnWidth="100"/>
     <Column Self="t1c1" Name="1" SingleColumnWidth="80"/>
     <Column Self="t1c2" Name="2" SingleColumnWidth="120"/>
     <Cell Self="t1i0:0" Name="0:0" RowSpan="1" ColumnSpan="2" AppliedCellStyle="CellStyle/Heads%3aHead">
      <ParagraphStyleRange AppliedParagraphStyle="ParagraphStyle/Cell Body">
       <CharacterStyleRange AppliedCharacterStyle="CharacterStyle/Strong"><Content>Ti</Content></CharacterStyleRange>
       <CharacterStyleRange AppliedCharacterStyle="CharacterStyle/$ID/[No character style]" PointSize="14">
        <Content>tle</Content></CharacterStyleRange>
      </ParagraphStyleRange>
     </Cell>
     <Cell Self="t1i2:0" Name="2:0" RowSpan="1" ColumnSpan="1" AppliedCellStyle="CellStyle/$ID/[None]"
      FillColor="Color/Red" FillTint="50"/>
     <Cell Self="t1i0:1" Name="0:1" RowSpan="2" ColumnSpan="1" AppliedCellStyle="CellStyle/$ID/[None]"
      FillColor="Color/Blue" TopEdgeStrokeWeight="3" LeftEdgeStrokeColor="Color/Red" LeftEdgeStrokeTint="40"
      ClipContentToTextCell="false" DiagonalLineStrokeColor="Color/Red">
      <ParagraphStyleRange><CharacterStyleRange><Content>a</Content><Br/><Content>b</Content>
      </CharacterStyleRange></ParagraphStyleRange>
     </Cell>
     <Cell Self="t1i1:1" Name="1:1" AppliedCellStyle="CellStyle/Heads%3aSub Head"/>
     <Cell Self="t1i2:1" Name="2:1"/>
     <Cell Self="t1i1:2" Name="1:2"/>
     <Cell Self="t1i2:2" Name="2:2"/>
    </Table>
    <Content>after</Content>
   </CharacterStyleRange>
  </ParagraphStyleRange>
 </Story>
</idPkg:Story>
)";

// Lists the graphic, styles, spread and story parts under the paths OpenStory writes them to.
// Layer l1 is the one the frames sit on.
const char* const kDesignMap = R"(<?xml version="1.0" encoding="UTF-8"?>
<Document xmlns:idPkg="p" Self="d" ActiveLayer="l1">
 <Layer Self="l1" Name="Art" Visible="true" Locked="false" Printable="true"/>
 <idPkg:Graphic src="Resources/Graphic.xml"/>
 <idPkg:Styles src="Resources/Styles.xml"/>
 <idPkg:Spread src="Spreads/Spread_s1.xml"/>
 <idPkg:Story src="Stories/Story_st1.xml"/>
</Document>
)";

// Shorthand that wraps InstantiateAs in an InterfacePtr. The result can be empty, which is why
// BasedOn tests it before use.
template <class I>
InterfacePtr<I> Get(IDataBase* db, UID uid) {
    return InterfacePtr<I>(InstantiateAs<I>(db, uid));
}

// Every test starts the host under the same name, opens a package built by OpenStory, and reads
// the open's summary alert through Report.
class IdmlTableTest : public HostFixture {
protected:
    void SetUp() override { StartHost("idml-table"); }

    // Zips the fixed parts with the given story into dir_/name and opens it. It uses EXPECT rather
    // than ASSERT because gtest's ASSERT macros only work in functions returning void, so callers
    // ASSERT on the returned pointer instead.
    IDataBase* OpenStory(const std::string& story, const std::string& name) {
        const std::string path = (dir_ / name).string();
        idml_test::WriteFile(path, idml_test::MakeZip({{"mimetype", idml_test::kMimetype, true},
                                                       {"designmap.xml", kDesignMap},
                                                       {"Resources/Graphic.xml", kGraphic},
                                                       {"Resources/Styles.xml", kStyles},
                                                       {"Spreads/Spread_s1.xml", kSpread},
                                                       {"Stories/Story_st1.xml", story}}));
        // Cleared before the open so that Report, which takes the last alert, cannot return one
        // left over from an earlier open.
        pagehost::alert::ClearAlertLog();
        std::string error;
        IDataBase* db = pagehost::idml::OpenIdml(path, error);
        EXPECT_NE(db, nullptr) << error;
        return db;
    }
    // Gives an empty string when no alert was raised, so find() checks fail or pass plainly
    // instead of calling back() on an empty log.
    std::string Report() const {
        return pagehost::alert::AlertLog().empty() ? std::string() : pagehost::alert::AlertLog().back().text;
    }
    // A failed dump is recorded as a test failure, but out is still returned as it stands so later
    // comparisons can run.
    static std::string Dump(IDataBase* db) {
        std::string out, error;
        EXPECT_TRUE(pagehost::fixture::DumpDocument(db, "", out, error)) << error;
        return out;
    }
    // kNoTranslate makes the name be taken literally. The UID of whatever FindSwatch returns is
    // passed back.
    static UID Swatch(IDataBase* db, const char* name) {
        InterfacePtr<ISwatchList> list(pagehost::swatch::QuerySwatchList(db));
        return list->FindSwatch(PMString(name, PMString::kNoTranslate)).GetUID();
    }
    // The kind chooses between table and cell styles. Names such as "$ID/[Basic Table]" are passed
    // exactly as the package spells them.
    static UID Style(IDataBase* db, StyleKind kind, const char* name) {
        return tablestyle::FindStyle(db, kind, PMString(name, PMString::kNoTranslate));
    }
    // Returns kInvalidUID when the style has no IStyleInfo, so a missing style reads as having no
    // parent instead of dereferencing an empty pointer.
    static UID BasedOn(IDataBase* db, UID style) {
        InterfacePtr<IStyleInfo> info = Get<IStyleInfo>(db, style);
        return info ? info->GetBasedOn() : kInvalidUID;
    }
    // The value a cell shows for `cls`, through the accessor's resolution.
    static table::TableAttrValue CellValue(IDataBase* db, UID model, GridAddress at, uint32 cls) {
        InterfacePtr<ITableAttrAccessor> accessor = Get<ITableAttrAccessor>(db, model);
        InterfacePtr<IPMUnknown> attr(accessor->QueryCellAttribute(at, ClassID{cls}, IID_IUNKNOWN));
        return table::ValueOfTableAttribute(attr.get());
    }
};

// Covers the story's anchor text, the grid and its spans, style groups and chains, resolved cell
// values, the table's own attributes, cell text with styles, and the open's report.
TEST_F(IdmlTableTest, ATableOpensWithItsGridSpansStylesOverridesAndCellText) {
    IDataBase* db = OpenStory(kTableStory, "table.idml");
    ASSERT_NE(db, nullptr);

    // The table stands at its anchor character, before the text that follows it.
    const std::vector<UID> stories = text::Stories(db);
    ASSERT_EQ(stories.size(), 1u);
    InterfacePtr<ITextModel> story = Get<ITextModel>(db, stories[0]);
    // The table takes one U+FFFC character at index 0, followed by "after" and the story's closing
    // paragraph end, 7 characters in all.
    EXPECT_EQ(story->CopyRange(0, story->TotalLength()).GetUTF16(), u"\uFFFCafter\r");
    const std::vector<UID> tables = table::Tables(db);
    ASSERT_EQ(tables.size(), 1u);
    InterfacePtr<ITableModel> model = Get<ITableModel>(db, tables[0]);
    // Matches the index of the placeholder character checked above.
    EXPECT_EQ(model->GetAnchorPosition(), 0);
    ASSERT_EQ(model->GetTotalRows(), 3);
    ASSERT_EQ(model->GetTotalCols(), 3);
    // Row 2's MinimumHeight of 3 leaves its SingleRowHeight of 60 in force.
    EXPECT_EQ(model->GetRowHeight(2), PMReal(60));
    EXPECT_EQ(model->GetColWidth(1), PMReal(80));
    // Package cell names are column:row, while GridAddress and GridSpan take the row first. The
    // title "0:0" spans 2 columns and "0:1" spans 2 rows, so 9 positions minus the 2 covered ones
    // gives 7.
    EXPECT_EQ(model->GetCellCount(), 7);  // nine positions, two covered by merged cells
    EXPECT_EQ(model->GetCellSpan(GridAddress(0, 0)), GridSpan(1, 2));
    EXPECT_EQ(model->GetCellSpan(GridAddress(1, 0)), GridSpan(2, 1));
    // A covered position reports the top-left of the cell that covers it. Row 2, column 0 lies
    // under the tall cell at row 1, column 0.
    EXPECT_EQ(model->GetCellAnchor(GridAddress(2, 0)), GridAddress(1, 0));

    // Styles: groups, chains (a style based on one defined after it), the standard ones.
    const UID grid = Style(db, StyleKind::kTable, "Grid");
    const UID head = Style(db, StyleKind::kCell, "Head");
    ASSERT_NE(grid, kInvalidUID);
    ASSERT_NE(head, kInvalidUID);
    EXPECT_EQ(BasedOn(db, grid), Style(db, StyleKind::kTable, "$ID/[Basic Table]"));
    EXPECT_EQ(BasedOn(db, Style(db, StyleKind::kTable, "Grid 2")), grid);
    EXPECT_EQ(BasedOn(db, Style(db, StyleKind::kCell, "Sub Head")), head);
    EXPECT_EQ(model->GetTableStyle(), grid);
    EXPECT_EQ(model->GetCellStyle(GridAddress(0, 0)), head);
    // Cell "2:0" (row 0, column 2) applies [None], which reads back as no style.
    EXPECT_EQ(model->GetCellStyle(GridAddress(0, 2)), kInvalidUID);  // [None]
    EXPECT_EQ(model->GetCellStyle(GridAddress(1, 1)), Style(db, StyleKind::kCell, "Sub Head"));

    // What each cell shows: overrides, then its cell style's chain, then the table's own and the
    // table style's chain.
    struct Case {
        GridAddress at;
        uint32 cls;
        UID swatch;
        double real;
        bool flag;
    };
    // Taken from the document after the open, so they are the swatches the package's colours
    // became.
    const UID red = Swatch(db, "Red"), green = Swatch(db, "Green"), blue = Swatch(db, "Blue");
    const Case cases[] = {
        {{0, 0}, 0xB63D, green, 0, false},         // Head's fill
        {{0, 0}, 0xB6F0, kInvalidUID, 2, false},   // Head's top stroke weight
        {{1, 1}, 0xB63D, green, 0, false},         // Sub Head takes Head's fill ...
        {{1, 1}, 0xB6F8, kInvalidUID, 50, false},  // ... at its own tint
        {{0, 2}, 0xB63D, red, 0, false},           // overrides
        {{0, 2}, 0xB6F8, kInvalidUID, 50, false},
        {{1, 0}, 0xB63D, blue, 0, false},
        {{1, 0}, 0xB6F0, kInvalidUID, 3, false},
        {{1, 0}, 0xB64A, red, 0, false},
        {{1, 0}, 0xB6F5, kInvalidUID, 40, false},
        {{1, 0}, 0xB6DE, kInvalidUID, 0, false},  // its own "false" over [Basic Table]'s clipping
        {{2, 2}, 0xB6DE, kInvalidUID, 0, true},   // [Basic Table]'s, through Grid
        {{2, 2}, 0xB6F0, kInvalidUID, 1, false},  // the default
    };
    // When a case names a swatch, only uid is compared. Otherwise the returned kind decides: a
    // real is compared as a number, and anything else must be a boolean, so a swatch returned
    // where a number was expected fails at the kind check.
    for (const Case& c : cases) {
        // The attribute class is printed in decimal here, not in the hex used by the cases.
        SCOPED_TRACE(std::to_string(c.at.row) + "," + std::to_string(c.at.col) + " " + std::to_string(c.cls));
        const table::TableAttrValue v = CellValue(db, tables[0], c.at, c.cls);
        if (c.swatch != kInvalidUID) {
            EXPECT_EQ(v.uid, c.swatch);
        } else if (v.kind == table::TableAttrKind::kReal) {
            EXPECT_EQ(v.real, c.real);
        } else {
            EXPECT_EQ(v.kind, table::TableAttrKind::kBoolean);
            EXPECT_EQ(v.flag, c.flag);
        }
    }
    // The table's own alternating fill; the table style's border colour.
    InterfacePtr<ITableAttributes> own = Get<ITableAttributes>(db, tables[0]);
    // Equality compares the whole set, so the table element's StartRowFillColor has to be the only
    // attribute kept on the table itself.
    EXPECT_EQ(table::SetOfAttributes(own->GetBossList()),
              (table::TableAttrSet{{ClassID{0xB67B}, table::TableAttrKind::kSwatch, red, 0, false}}));
    // Grid sets a border colour, a border weight and region cell styles, yet its own list must
    // hold exactly this one Blue swatch entry.
    const AttributeBossList gridOwn = tablestyle::OwnAttributes(db, grid);
    EXPECT_EQ(table::SetOfAttributes(&gridOwn),
              (table::TableAttrSet{{ClassID{0xB654}, table::TableAttrKind::kSwatch, blue, 0, false}}));

    // Each cell's text keeps its paragraphs, styles and overrides.
    InterfacePtr<ITableTextContainer> texts = Get<ITableTextContainer>(db, tables[0]);
    // Each cell has its own text model, separate from the story that anchors the table.
    InterfacePtr<ITextModel> title(texts->QueryTextModel(GridAddress(0, 0)));
    ASSERT_TRUE(title);
    // The two character ranges "Ti" and "tle" join into one paragraph, closed by the cell's final
    // paragraph end.
    EXPECT_EQ(title->CopyRange(0, title->TotalLength()).GetUTF16(), u"Title\r");
    InterfacePtr<IAttributeStrand> paragraphs(AdoptAs<IAttributeStrand>(
        title->QueryStrand(kParaAttrStrandBoss, PMIID(IAttributeStrand::kDefaultIID))));
    InterfacePtr<IAttributeStrand> characters(AdoptAs<IAttributeStrand>(
        title->QueryStrand(kCharAttrStrandBoss, PMIID(IAttributeStrand::kDefaultIID))));
    InterfacePtr<IStyleGroupManager> paragraphStyles(text::QueryStyleManager(db, true));
    InterfacePtr<IStyleGroupManager> characterStyles(text::QueryStyleManager(db, false));
    EXPECT_EQ(paragraphs->GetStyleUID(0), paragraphStyles->FindByName(PMString("Cell Body")));
    // The out-parameter receives the length of the style's run from index 0. Strong covers "Ti",
    // so it is 2.
    int32 strong = 0;
    EXPECT_EQ(characters->GetStyleUID(0, &strong), characterStyles->FindByName(PMString("Strong")));
    EXPECT_EQ(strong, 2);
    // Index 3 falls inside "tle", whose PointSize of 14 is that run's single local override.
    ASSERT_NE(characters->GetLocalOverrides(3), nullptr);
    EXPECT_EQ(characters->GetLocalOverrides(3)->CountBosses(), 1);  // PointSize 14
    // Row 2, column 0 is covered by the tall cell, so asking there gives the tall cell's text. Its
    // Br becomes a paragraph end.
    InterfacePtr<ITextModel> twoParagraphs(texts->QueryTextModel(GridAddress(2, 0)));
    EXPECT_EQ(twoParagraphs->CopyRange(0, twoParagraphs->TotalLength()).GetUTF16(), u"a\rb\r");

    // What the model has no place for, once per kind.
    const std::string report = Report();
    // HeaderRowCount="1" gives the header line and Grid's HeaderRegionCellStyle gives the region
    // line. Each kind is counted once rather than listed per occurrence.
    for (const char* line :
         {"1 header or footer row opened as a body row",
          "1 table style's cell styles of regions (header, footer, body, columns) not kept",
          "2 kinds of table setting without a place in the model not kept"})
        EXPECT_NE(report.find(line), std::string::npos) << line << " in " << report;
    // The table itself opened, so nothing may be reported as not opened.
    EXPECT_EQ(report.find("not opened"), std::string::npos) << report;
    pagehost::document::CloseDocument(db);
}

// Checks fragments of the dump first, then that a saved and reopened document dumps identically,
// which shows the save keeps everything the dump shows.
TEST_F(IdmlTableTest, TheDumpShowsTheTableAndItsStylesAndSurvivesASaveAndReopen) {
    IDataBase* db = OpenStory(kTableStory, "table.idml");
    ASSERT_NE(db, nullptr);
    const std::string dump = Dump(db);
    // The dump writes a cell's paragraph end as \n, escaped here as \\n. The attribute that has no
    // name in the dump appears as its class number.
    for (const char* part :
         {"rows: [40, 50, 60]", "columns: [100, 80, 120]", "tableStyle: Grid",
          "{at: [0, 0], span: [1, 2], text: \"Title\", cellStyle: Head}",
          "{at: [1, 0], span: [2, 1], text: \"a\\nb\", attributes: {Fill Color: Blue, Left Stroke Color: "
          "Red, "
          "Clip Contents To Cell: false, Top Stroke Weight: 3, Left Stroke Tint: 40}}",
          "- {name: Sub Head, group: Heads, basedOn: Head, attributes: {Fill Tint: 50}}",
          "- {name: Grid, group: Tables, basedOn: \"[Basic Table]\", attributes: {0xB654: Blue}}",
          "- {name: \"[Basic Table]\", attributes: {Clip Contents To Cell: true}}"})
        EXPECT_NE(dump.find(part), std::string::npos) << part << " in\n" << dump;

    const std::string saved = (dir_ / "table.phd").string();
    std::string error;
    ASSERT_TRUE(pagehost::document::SaveDocument(db, saved, error)) << error;
    pagehost::document::CloseDocument(db);
    IDataBase* again = pagehost::document::OpenDocument(saved, error);
    ASSERT_NE(again, nullptr) << error;
    EXPECT_EQ(Dump(again), dump);
    pagehost::document::CloseDocument(again);
}

// Draws the page into a recording, renders it to PNG at scale 1.0, and probes pixels at point
// offsets from the table's corner. Those offsets work only because the scale is 1.
TEST_F(IdmlTableTest, RenderingDrawsTheCellsFillsWhereTheTableStands) {
    IDataBase* db = OpenStory(kTableStory, "table.idml");
    ASSERT_NE(db, nullptr);
    const UID page = layout::Pages(db).at(0);
    const PMRect area = layout::SpreadViewArea(db, page);
    InterfacePtr<IViewPort> viewPort(pagehost::graphics::CreateRecordingViewPort(area));
    InterfacePtr<IGraphicsPort> port(viewPort, UseDefaultIID());
    layout::DrawSpread(db, page, port.get(), viewPort.get());
    const std::string file = (dir_ / "table.png").string();
    std::string error;
    ASSERT_TRUE(pagehost::graphics::RenderRecordingToPNG(*pagehost::graphics::RecordedOps(port.get()), area,
                                                         1.0, file, error))
        << error;
    Picture picture(file);
    ASSERT_TRUE(picture.Ok());
    // The table's corner is the frame's: its first line holds the anchor.
    const UID frame = layout::Children(db, layout::SpreadLayerOf(db, layout::Spreads(db)[0],
                                                                 layout::Layers(db).back(), false))
                          .at(0);
    const PMRect bounds = layout::PasteboardBounds(db, frame);
    // Shifts a point from the table's corner into picture coordinates by subtracting the view
    // area's top-left, then truncates to whole pixels.
    auto at = [&](double x, double y) {
        return picture.At(static_cast<int>((bounds.Left() - area.Left()).GetValue() + x),
                          static_cast<int>((bounds.Top() - area.Top()).GetValue() + y));
    };
    struct Probe {
        double x, y;  // from the table's corner
        uint32_t colour;
    };
    // With columns of 100, 80 and 120 and rows of 40, 50 and 60, (150,30) lies in the title
    // spanning x 0 to 180. (260,30) lies in column 2, red at 50% giving FF8080. (60,120) lies in
    // the tall cell, y 40 to 150. (140,80) is Sub Head's cell. (250,120) is compared with x=350,
    // past the table's 300-point width.
    const Probe probes[] = {
        {150, 30, 0x00FF00},       // the title over two columns: Head's green
        {260, 30, 0xFF8080},       // red at 50 %
        {60, 120, 0x0000FF},       // the cell over two rows: blue
        {140, 80, 0x80FF80},       // Sub Head: green at 50 %
        {250, 120, at(350, 120)},  // no fill: the frame shows through, as beside the table
    };
    // The largest difference over the blue, green and red bytes must be at most 2, which allows
    // rounding in blended tints such as 0x80 against 0x7F.
    for (const Probe& p : probes) {
        const uint32_t got = at(p.x, p.y);
        int off = 0;
        for (int shift : {0, 8, 16})
            off = std::max(off, std::abs(static_cast<int>((got >> shift) & 0xFF) -
                                         static_cast<int>((p.colour >> shift) & 0xFF)));
        EXPECT_LE(off, 2) << "at " << p.x << ", " << p.y << ": " << std::hex << got << " not " << p.colour;
    }
    // The title's text in its cell: "Ti" in Strong's red, "tle" in black.
    int redText = 0, blackText = 0;
    for (double y = 3; y < 30; ++y) {
        for (double x = 3; x < 60; ++x) {
            const uint32_t c = at(x, y);
            redText += (c >> 16) > 0xC0 && ((c >> 8) & 0xFF) < 0x60 && (c & 0xFF) < 0x60;
            blackText += (c >> 16) < 0x40 && ((c >> 8) & 0xFF) < 0x40 && (c & 0xFF) < 0x40;
        }
    }
    EXPECT_GT(redText, 0);
    EXPECT_GT(blackText, 0);
    // The cells' edges: the 1-point black default between the two lower right cells.
    uint32_t darkest = 0xFF;
    for (double y = 88; y <= 92; ++y) darkest = std::min(darkest, at(240, y) & 0xFF);
    EXPECT_LT(darkest, 0x40u);
    pagehost::document::CloseDocument(db);
}

// A damaged grid is mended where the table can still be made, each mend reported once per kind;
// a table that cannot be made is left out and reported: without rows, or past the cells one
// package's tables may hold (the first table's 6 and 49995 more are over 50000). Nothing is
// written outside the grid.
TEST_F(IdmlTableTest, AMalformedTableIsMendedOrLeftOutAndReported) {
    // Table t1 is 2 rows by 3 columns. "0:0" and "2:0" fill columns 0 and 2, so "1:0" is cut to
    // column 1 and 2 rows. "1:1" is covered, "5:0" and "0:-1" fall outside, and "x" is unreadable,
    // making 4 cells left out. The tint of 250 and the stroke of -3 are the two unusable settings.
    // t2 has no size, t3 is over the limit, and t4's 49995 cells plus t1's 6 give 50001.
    const std::string story = R"(<idPkg:Story xmlns:idPkg="p"><Story Self="st1">
 <ParagraphStyleRange><CharacterStyleRange>
  <Content>a</Content>
  <Table Self="t1" BodyRowCount="2" ColumnCount="3">
   <Cell Name="0:0" RowSpan="2"><ParagraphStyleRange><CharacterStyleRange><Content>tall</Content>
    <Table Self="n1" BodyRowCount="1" ColumnCount="1"/>
   </CharacterStyleRange></ParagraphStyleRange></Cell>
   <Cell Name="2:0" RowSpan="2" FillColor="Color/Red" FillTint="250" TopEdgeStrokeWeight="-3"/>
   <Cell Name="1:0" ColumnSpan="7" RowSpan="2147483647" FillColor="Color/Blue"/>
   <Cell Name="1:1"/>
   <Cell Name="5:0"/>
   <Cell Name="0:-1"/>
   <Cell Name="x"/>
  </Table>
  <Table Self="t2"/>
  <Table Self="t3" BodyRowCount="1000000" ColumnCount="1000000"/>
  <Table Self="t4" BodyRowCount="1" ColumnCount="49995"/>
  <Content>b</Content>
 </CharacterStyleRange></ParagraphStyleRange>
</Story></idPkg:Story>
)";
    IDataBase* db = OpenStory(story, "damaged.idml");
    ASSERT_NE(db, nullptr);
    InterfacePtr<ITextModel> model = Get<ITextModel>(db, text::Stories(db).at(0));
    // Only t1's placeholder remains between "a" and "b". The tables left out leave no character
    // behind.
    EXPECT_EQ(model->CopyRange(0, model->TotalLength()).GetUTF16(), u"a\uFFFCb\r");
    const std::vector<UID> tables = table::Tables(db);
    ASSERT_EQ(tables.size(), 1u);
    InterfacePtr<ITableModel> grid = Get<ITableModel>(db, tables[0]);
    ASSERT_EQ(grid->GetTotalRows(), 2);
    ASSERT_EQ(grid->GetTotalCols(), 3);
    // The table gives no Row or Column elements, so the heights and widths are the model's default
    // sizes.
    EXPECT_EQ(grid->GetRowHeight(0), PMReal(18));  // no rows given: the default sizes
    EXPECT_EQ(grid->GetColWidth(2), PMReal(72));
    // Cells are "column:row". The span over the edge and over the third column's cell is cut to
    // the rows and the column left free.
    EXPECT_EQ(grid->GetCellCount(), 3);
    for (int32 col = 0; col < 3; ++col) EXPECT_EQ(grid->GetCellSpan(GridAddress(0, col)), GridSpan(2, 1));
    // The span that was cut still keeps its own Blue fill.
    EXPECT_EQ(CellValue(db, tables[0], GridAddress(1, 1), 0xB63D).uid, Swatch(db, "Blue"));
    InterfacePtr<ITableTextContainer> texts = Get<ITableTextContainer>(db, tables[0]);
    // Row 1, column 0 is covered by the cell "0:0", so this returns that cell's text. The nested
    // table left no placeholder in it.
    InterfacePtr<ITextModel> tall(texts->QueryTextModel(GridAddress(1, 0)));
    EXPECT_EQ(tall->CopyRange(0, tall->TotalLength()).GetUTF16(), u"tall\r");
    // Cell "2:0" gave a tint of 250, but the value read back here is 100.
    EXPECT_EQ(CellValue(db, tables[0], GridAddress(1, 2), 0xB6F8).real, 100);
    const std::string report = Report();
    for (const char* line :
         {"4 table cells outside their grids or over other cells left out",
          "1 table cell span cut at the grid's edge or another cell",
          "2 table settings with values the model cannot take not kept",
          "1 table without rows or columns left out", "1 table inside a table cell left out",
          "2 tables past the 50000 cells a package's tables may hold left out"})
        EXPECT_NE(report.find(line), std::string::npos) << line << " in " << report;
    pagehost::document::CloseDocument(db);
}

// A cell's story takes what its ranges and anchors carry whatever they hold: no range, a range
// with only settings of its `Properties`, a style the package lacks with a setting of its own, a
// style with nothing else, an anchored item alone. Formatting is read as the ranges are applied,
// the cells' before their story's, so the report names the cell's missing family before that of
// the story's text before the table.
TEST_F(IdmlTableTest, ACellsStoryTakesWhatItsRangesAndAnchorsCarry) {
    // Six cells in one row. Column 0 has bare Content with no range. Column 1 has a Leading set
    // only in Properties. Column 2 has a missing style plus PointSize. Column 3 has Strong with
    // empty Properties. Column 4 holds only a rectangle. Column 5 sets a font family, as does the
    // story's own text before the table.
    const std::string story = R"(<idPkg:Story xmlns:idPkg="p"><Story Self="st1">
 <ParagraphStyleRange AppliedParagraphStyle="ParagraphStyle/$ID/NormalParagraphStyle">
  <CharacterStyleRange AppliedCharacterStyle="CharacterStyle/$ID/[No character style]">
   <Properties><AppliedFont type="string">Family Of The Story</AppliedFont></Properties>
   <Content>a</Content>
  </CharacterStyleRange>
  <CharacterStyleRange AppliedCharacterStyle="CharacterStyle/$ID/[No character style]">
   <Table Self="t1" BodyRowCount="1" ColumnCount="6">
    <Cell Name="0:0"><Content>plain</Content></Cell>
    <Cell Name="1:0"><ParagraphStyleRange><CharacterStyleRange>
     <Properties><Leading type="unit">20</Leading></Properties><Content>lead</Content>
    </CharacterStyleRange></ParagraphStyleRange></Cell>
    <Cell Name="2:0"><CharacterStyleRange AppliedCharacterStyle="CharacterStyle/Missing" PointSize="14">
     <Content>size</Content></CharacterStyleRange></Cell>
    <Cell Name="3:0"><CharacterStyleRange Self="r3" AppliedCharacterStyle="CharacterStyle/Strong"><Properties/>
     <Content>strong</Content></CharacterStyleRange></Cell>
    <Cell Name="4:0"><Rectangle Self="r1" ItemTransform="1 0 0 1 0 0"/></Cell>
    <Cell Name="5:0"><CharacterStyleRange>
     <Properties><AppliedFont type="string">Family Of The Cell</AppliedFont></Properties><Content>font</Content>
    </CharacterStyleRange></Cell>
   </Table>
  </CharacterStyleRange>
 </ParagraphStyleRange>
</Story></idPkg:Story>
)";
    IDataBase* db = OpenStory(story, "cells.idml");
    ASSERT_NE(db, nullptr);
    const std::vector<UID> tables = table::Tables(db);
    ASSERT_EQ(tables.size(), 1u);
    InterfacePtr<ITableTextContainer> texts = Get<ITableTextContainer>(db, tables[0]);
    InterfacePtr<IStyleGroupManager> characterStyles(text::QueryStyleManager(db, false));
    // Cells with no character style of their own, or with a style the package lacks, are expected
    // to carry this standard style.
    const UID standard = characterStyles->FindByName(PMString("$ID/[No character style]"));
    const UID strong = characterStyles->FindByName(PMString("Strong"));
    struct Case {
        int32 col;
        std::u16string text;
        UID style;
        int32 overrides;  // the local overrides of the first character
        int32 anchored;
    };
    // Each row gives the cell's column, its full text, the style at index 0, how many local
    // overrides index 0 has and how many items are anchored in the cell.
    const Case cases[] = {
        {0, u"plain\r", standard, 0, 0}, {1, u"lead\r", standard, 1, 0},   {2, u"size\r", standard, 1, 0},
        {3, u"strong\r", strong, 0, 0},  {4, u"\uFFFC\r", standard, 0, 1}, {5, u"font\r", standard, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("column " + std::to_string(c.col));
        InterfacePtr<ITextModel> cell(texts->QueryTextModel(GridAddress(0, c.col)));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->CopyRange(0, cell->TotalLength()).GetUTF16(), c.text);
        InterfacePtr<IAttributeStrand> characters(AdoptAs<IAttributeStrand>(
            cell->QueryStrand(kCharAttrStrandBoss, PMIID(IAttributeStrand::kDefaultIID))));
        EXPECT_EQ(characters->GetStyleUID(0), c.style);
        // A null override list counts as 0, so the check does not depend on whether a list with no
        // overrides exists.
        const AttributeBossList* overrides = characters->GetLocalOverrides(0);
        EXPECT_EQ(overrides ? overrides->CountBosses() : 0, c.overrides);
        InterfacePtr<IStrand> owned(AdoptAs<IStrand>(cell->QueryStrand(kOwnedItemStrandBoss, IID_ISTRAND)));
        UIDList anchored(db);
        owned->GetOwnedItems(0, cell->TotalLength(), anchored, nullptr);
        EXPECT_EQ(anchored.Length(), c.anchored);
    }
    const std::string report = Report();
    // The cell's family is named before the story's, following the order in which the ranges are
    // applied.
    EXPECT_NE(
        report.find("2 font families this host lacks (their text set in the fallback family): Family Of "
                    "The Cell, Family Of The Story"),
        std::string::npos)
        << report;
    pagehost::document::CloseDocument(db);
}

}  // namespace
