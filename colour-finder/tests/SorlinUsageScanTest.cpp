// The usage scan: what each swatch's record holds after CollectUsage, the statistics and the
// adding of unnamed colours.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "AttributeBossList.h"
#include "CmdUtils.h"
#include "CommandProcessor.h"
#include "ICommand.h"
#include "IPageList.h"
#include "IStoryList.h"
#include "ISwatchUtils.h"
#include "ITableParts.h"
#include "ITextAttrValues.h"
#include "ITextModelCmds.h"
#include "TableIDs.h"
#include "TextIDs.h"
#include "LayoutIDs.h"
#include "ProgressAnswers.h"
#include "SorlinHostTest.h"

namespace sorlin_test {
namespace {

// Red is used in two gradients of two stops each, in a paragraph style's fill and stroke (so the
// story's text after its first word is a Red run, its Red stroke not counted again), on an item
// on the pasteboard (counted, no page) and has a tint; Blue fills and strokes one frame and an
// object style, whose effect colour is Green; Green colours a run in the first of three threaded
// frames on pages 1 to 3; the Blue stroke of the story's last characters is too late to count.
// A cell style uses Green twice and Blue once, a table style Blue twice: each once a style.
constexpr const char* kScanFixture = R"(swatches:
  - name: Red
    color: {space: cmyk, values: [0, 100, 100, 0]}
  - name: Blue
    color: {space: cmyk, values: [100, 100, 0, 0]}
  - name: Green
    color: {space: cmyk, values: [100, 0, 100, 0]}
  - name: Unused
    color: {space: cmyk, values: [0, 0, 100, 0]}
  - name: Red 50
    tint: {base: Red, percent: 50}
  - name: Fade
    gradient: {type: linear, stops: [{swatch: Red, location: 0}, {swatch: Red, location: 100}]}
  - name: Glow
    gradient: {type: radial, stops: [{swatch: Red, location: 0}, {swatch: Red, location: 100}]}
objectStyles:
  - name: Boxed
    attributes: {fillColor: Blue, strokeColor: Blue, gapColor: Blue, effectColors: {16: Green}}
paragraphStyles:
  - {name: Warm, basedOn: "[Basic Paragraph]", attributes: {Color: Red, Stroke Color: Red}}
cellStyles:
  - {name: Head, attributes: {Fill Color: Green, Top Stroke Color: Green, Bottom Stroke Color: Blue}}
tableStyles:
  - {name: Grid, basedOn: "[Basic Table]", attributes: {"0xB67B": Blue, "0xB654": Blue}}
stories:
  - text: "one two three"
    paragraphs:
      - {length: 14, style: Warm}
    characters:
      - {length: 3, attributes: {Color: Green}}
      - {length: 9}
      - {length: 2, attributes: {Stroke Color: Blue}}
spreads:
  - pages: [{}]
    items:
      - {type: spline, bounds: [20, 20, 200, 60], frameKind: 4, story: 1}
      - {type: spline, bounds: [20, 100, 80, 160], fill: Blue, stroke: Blue}
      - {type: spline, bounds: [-200, 20, -100, 60], fill: Red}
  - pages: [{}]
    items:
      - {type: spline, bounds: [20, 20, 200, 60], frameKind: 4, story: 1}
  - pages: [{}]
    items:
      - {type: spline, bounds: [20, 20, 200, 60], frameKind: 4, story: 1}
)";

struct Expected {
    const char* swatch;
    int32 gradientStops, tints, textRuns, pageItems, graphics, textStyles, objectStyles, tableStyles;
    std::vector<int32> pages;
};

class UsageScanTest : public SorlinHostTest {};

TEST_F(UsageScanTest, RecordsCountEachUseOnceAndThePagesItLiesOn) {
    IDataBase* db = Open(kScanFixture);
    ASSERT_NE(db, nullptr);
    InterfacePtr<ISorlinSwatchUtils> utils = Utils();
    ASSERT_TRUE(utils);
    utils->CollectUsage();

    const std::vector<Expected> table = {
        // swatch  stops tints runs items gfx  text obj  tbl  pages
        {"Red", 4, 1, 1, 1, 0, 1, 0, 0, {0, 1, 2}},   {"Blue", 0, 0, 0, 1, 0, 0, 1, 2, {0}},
        {"Green", 0, 0, 1, 0, 0, 0, 1, 1, {0, 1, 2}}, {"Unused", 0, 0, 0, 0, 0, 0, 0, 0, {}},
        {"Red 50", 0, 0, 0, 0, 0, 0, 0, 0, {}},
    };
    for (const Expected& e : table) {
        SCOPED_TRACE(e.swatch);
        SorlinUsageMap usage;
        const UID uid = Swatch(db, e.swatch);
        usage[uid];
        utils->CopyUsage(usage);
        const SorlinUsageRecord& r = usage[uid];
        EXPECT_EQ(r.gradientStops, e.gradientStops);
        EXPECT_EQ(r.tints, e.tints);
        EXPECT_EQ(r.textRuns, e.textRuns);
        EXPECT_EQ(r.pageItems, e.pageItems);
        EXPECT_EQ(r.graphics, e.graphics);
        EXPECT_EQ(r.textStyles, e.textStyles);
        EXPECT_EQ(r.objectStyles, e.objectStyles);
        EXPECT_EQ(r.tableStyles, e.tableStyles);
        std::vector<int32> pages;
        for (const auto& [index, page] : r.pages) pages.push_back(index);
        EXPECT_EQ(pages, e.pages);
    }
    // The used tests read the same records.
    EXPECT_TRUE(utils->IsUsedInContent(UIDRef(db, Swatch(db, "Red"))));
    EXPECT_TRUE(utils->IsUsedInPageItems(UIDRef(db, Swatch(db, "Blue"))));
    EXPECT_FALSE(utils->IsUsed(UIDRef(db, Swatch(db, "Unused"))));
    // A key the cache lacks keeps its record.
    SorlinUsageMap unknown;
    unknown[UID(999999)].textRuns = 7;
    utils->CopyUsage(unknown);
    EXPECT_EQ(unknown[UID(999999)].textRuns, 7);
}

// The scan's bar advances once for each swatch, style, story and spread it walks, and stands at
// its end when the walk is over: no step is counted that the walk does not take.
TEST_F(UsageScanTest, TheProgressBarAdvancesToItsEnd) {
    IDataBase* db = Open(kScanFixture);
    ASSERT_NE(db, nullptr);
    pagehost::progress::ClearProgressLog();
    Utils()->CollectUsage();
    const auto& log = pagehost::progress::ProgressLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].title, "Getting swatches info");
    // Each swatch, style, story and spread of the fixture: three of them spreads.
    EXPECT_GT(log[0].steps, 3);
    EXPECT_EQ(log[0].lastStep, log[0].steps);
}

TEST_F(UsageScanTest, PlacedGraphicsCountTheirEmbeddedColoursAndAreFoundAsGraphics) {
    // The image has no colour list; the EPS inside a frame counts through the frame's children.
    IDataBase* db = Open(
        "swatches:\n  - name: Ink\n    color: {space: cmyk, values: [10, 20, 30, 40]}\n"
        "spreads:\n  - pages: [{}]\n    items:\n"
        "      - {type: spline, bounds: [10, 10, 50, 50], items: [{type: eps, bounds: [10, 10, 50, 50], "
        "colors: [Ink]}]}\n"
        "      - {type: image, bounds: [60, 10, 90, 50]}\n");
    ASSERT_NE(db, nullptr);
    const UID ink = Swatch(db, "Ink");
    InterfacePtr<ISorlinSwatchUtils> utils = Utils();
    utils->CollectUsage();
    EXPECT_TRUE(utils->IsUsedInGraphics(UIDRef(db, ink)));
    EXPECT_FALSE(utils->IsUsedInGraphicsAndElsewhere(UIDRef(db, ink)));
    int32 total = 0, used = 0, unnamed = 0, spot = 0, gradient = 0, tinted = 0, inGraphics = 5;
    utils->GetStatistics(total, used, unnamed, spot, gradient, tinted, inGraphics);
    // inGraphics is added to, not set.
    EXPECT_EQ(inGraphics, 6);
    // A find of the colour selects the placed graphic and answers 1.
    EXPECT_EQ(utils->FindNextUse(UIDList(db, ink), kTrue, kTrue, kTrue, kTrue, kTrue, kTrue, kTrue, kTrue,
                                 kTrue, kTrue),
              1);
}

TEST_F(UsageScanTest, StatisticsCountUnnamedColoursWhichAddUnnamedColorsNames) {
    IDataBase* db = Open(R"(swatches:
  - name: Spot Red
    color: {space: cmyk, values: [0, 100, 100, 0], ink: spot}
  - name: Red 40
    tint: {base: Spot Red, percent: 40}
  - unnamed: u1
    color: {space: rgb, values: [51, 102, 255]}
  - name: Fade
    gradient: {type: linear, stops: [{swatch: Spot Red, location: 0}, {swatch: u1, location: 100}]}
spreads:
  - pages: [{}]
    items:
      - {type: spline, bounds: [10, 10, 50, 50], fill: u1}
)");
    ASSERT_NE(db, nullptr);
    InterfacePtr<ISorlinSwatchUtils> utils = Utils();
    utils->CollectUsage();
    InterfacePtr<ISwatchList> list = Swatches(db);
    const int32 named = list->CountSwatches();
    int32 total = 0, used = 0, unnamed = 0, spot = 0, gradient = 0, tinted = 0, inGraphics = 0;
    utils->GetStatistics(total, used, unnamed, spot, gradient, tinted, inGraphics);
    EXPECT_EQ(total, named + 1);
    EXPECT_EQ(unnamed, 1);
    EXPECT_EQ(spot, 2);  // the spot colour and its tint
    EXPECT_EQ(gradient, 1);
    EXPECT_EQ(tinted, 1);
    EXPECT_EQ(inGraphics, 0);

    // The unnamed colour becomes a named swatch; the named gradient is passed too and stays.
    utils->AddUnnamedColors(db, db->GetRootUID());
    EXPECT_EQ(list->CountSwatches(), named + 1);
    utils->CollectUsage();
    utils->GetStatistics(total, used, unnamed, spot, gradient, tinted, inGraphics);
    EXPECT_EQ(unnamed, 0);
}

/// The text model of the first cell of the first table of the document's first story.
UID FirstCellStory(IDataBase* db) {
    InterfacePtr<IStoryList> stories(InstantiateAs<IStoryList>(db, db->GetRootUID(), IID_ISTORYLIST));
    const UID story = stories ? stories->GetNthUserAccessibleStoryUID(0) : kInvalidUID;
    InterfacePtr<ITableModelList> tables(InstantiateAs<ITableModelList>(db, story, IID_ITABLEMODELLIST));
    const UIDRef model = tables && tables->GetModelCount() > 0 ? tables->GetNthModelRef(0) : UIDRef();
    InterfacePtr<ITableTextContainer> cells(
        InstantiateAs<ITableTextContainer>(db, model.GetUID(), IID_ITABLETEXTCONTAINER));
    return cells ? cells->GetTextModelRef(GridAddress(0, 0)).GetUID() : kInvalidUID;
}

/// Colours [start, start + length) of `story` with `swatch` through the text's apply command.
bool ColourText(IDataBase* db, UID story, int32 start, int32 length, UID swatch) {
    InterfacePtr<ITextModelCmds> commands(InstantiateAs<ITextModelCmds>(db, story, IID_ITEXTMODELCMDS));
    InterfacePtr<ITextAttrUID> colour(CreateObject2<ITextAttrUID>(kTextAttrColorBoss));
    if (!commands || !colour) return false;
    colour->Set(swatch);
    auto list = std::make_shared<AttributeBossList>();
    list->ApplyAttribute(colour.get());
    InterfacePtr<ICommand> command(commands->ApplyCmd(start, length, list, kCharAttrStrandBoss));
    return command && CmdUtils::ProcessCommand(command.get()) == kSuccess;
}

// Unnamed colours that only text uses: u1 colours a story's run, u3 only a character style, u4
// only a paragraph style's rule, u5 the text of a table cell; u2 fills a frame. Each is in use,
// so each is listed, counted and named.
constexpr const char* kTextColours = R"(swatches:
  - {unnamed: u1, color: {space: cmyk, values: [0, 100, 100, 0]}}
  - {unnamed: u2, color: {space: rgb, values: [0, 0, 255]}}
  - {unnamed: u3, color: {space: rgb, values: [0, 128, 0]}}
  - {unnamed: u4, color: {space: lab, values: [50, 20, -30]}}
  - {unnamed: u5, color: {space: cmyk, values: [0, 0, 100, 0]}}
characterStyles:
  - {name: Loud, attributes: {Color: u3}}
paragraphStyles:
  - {name: Ruled, basedOn: "[Basic Paragraph]", attributes: {Rule Above Color: u4}}
stories:
  - text: "red text\n\uFFFC"
    characters:
      - {length: 8, attributes: {Color: u1}}
      - {length: 3}
tables:
  - story: 1
    at: 9
    rows: [20]
    columns: [60]
spreads:
  - pages: [{}]
    items:
      - {type: spline, bounds: [20, 20, 200, 100], frameKind: 4, story: 1}
      - {type: spline, bounds: [20, 120, 60, 160], fill: u2}
)";

TEST_F(UsageScanTest, UnnamedColoursUsedOnlyByTextAreListedCountedAndNamed) {
    IDataBase* db = Open(kTextColours);
    ASSERT_NE(db, nullptr);
    // The cell's text is coloured the way a person colours it: a command on the cell's story.
    InterfacePtr<ISwatchList> list = Swatches(db);
    InterfacePtr<ISwatchUtils> swatches(UtilsBoss::QueryUtils<ISwatchUtils>());
    UID u5 = kInvalidUID;
    for (int32 i = 0; i < list->CountColors(); ++i)
        if (swatches->GetShownName(db, list->GetNthColor(i)).GetUTF8String() ==
            "Unnamed CMYK (0.00, 0.00, 1.00, 0.00)")
            u5 = list->GetNthColor(i);
    ASSERT_NE(u5, kInvalidUID);
    const UID cellStory = FirstCellStory(db);
    ASSERT_NE(cellStory, kInvalidUID);
    ASSERT_TRUE(ColourText(db, cellStory, 0, 1, u5));

    InterfacePtr<ISorlinSwatchUtils> utils = Utils();
    utils->CollectUsage();
    const int32 named = list->CountSwatches();
    int32 total = 0, used = 0, unnamed = 0, spot = 0, gradient = 0, tinted = 0, inGraphics = 0;
    utils->GetStatistics(total, used, unnamed, spot, gradient, tinted, inGraphics);
    EXPECT_EQ(unnamed, 5);
    EXPECT_EQ(total, named + 5);
    SorlinUsageMap usage;
    for (int32 i = 0; i < list->CountColors(); ++i) usage[list->GetNthColor(i)];
    utils->CopyUsage(usage);
    int32 unnamedInText = 0;
    for (const auto& [uid, record] : usage)
        if (list->IndexOfSwatch(uid) < 0 && record.textRuns > 0) ++unnamedInText;
    EXPECT_EQ(unnamedInText, 1) << "u1's run (cells are not the story walk's)";

    // One click names all five, in one undo step.
    const size_t steps = pagehost::cmd::UndoHistory().size();
    utils->AddUnnamedColors(db, db->GetRootUID());
    EXPECT_EQ(list->CountSwatches(), named + 5);
    EXPECT_EQ(pagehost::cmd::UndoHistory().size(), steps + 1);
    utils->CollectUsage();
    utils->GetStatistics(total, used, unnamed, spot, gradient, tinted, inGraphics);
    EXPECT_EQ(unnamed, 0);
    // Text taken back leaves its colour unused again: recoloured, u1 is no longer text's.
    ASSERT_TRUE(pagehost::cmd::Undo());
    EXPECT_EQ(list->CountSwatches(), named);
    ASSERT_TRUE(ColourText(db, cellStory, 0, 1, Swatch(db, "Black")));
    EXPECT_FALSE(swatches->IsUsed(db, u5, kTrue));
    ASSERT_TRUE(pagehost::cmd::Undo());
    EXPECT_TRUE(swatches->IsUsed(db, u5, kTrue));
}

// A change of all uses of a swatch nothing uses, with every option on (styles redefined as they
// were), changes nothing and so leaves no undo step.
TEST_F(UsageScanTest, AChangeThatChangesNothingLeavesNoStep) {
    IDataBase* db = Open(kScanFixture);
    ASSERT_NE(db, nullptr);
    InterfacePtr<ISorlinSwatchUtils> utils = Utils();
    utils->CollectUsage();
    const size_t steps = pagehost::cmd::UndoHistory().size();
    {
        CmdUtils::SequenceContext sequence{PMString(kSorlinChangeAllSwatchesKey)};
        utils->ChangeSwatches(UIDList(db, Swatch(db, "Unused")), Swatch(db, "Black"), kTrue, kTrue, kTrue,
                              kTrue, kTrue, kTrue, kTrue, kTrue, kTrue);
    }
    EXPECT_EQ(pagehost::cmd::UndoHistory().size(), steps);
    // One that replaces something is one step.
    {
        CmdUtils::SequenceContext sequence{PMString(kSorlinChangeAllSwatchesKey)};
        utils->ChangeSwatches(UIDList(db, Swatch(db, "Red")), Swatch(db, "Black"), kTrue, kTrue, kTrue, kTrue,
                              kTrue, kTrue, kTrue, kTrue, kTrue);
    }
    EXPECT_EQ(pagehost::cmd::UndoHistory().size(), steps + 1);
}

}  // namespace
}  // namespace sorlin_test
