// The usage scan: what each swatch's record holds after CollectUsage, the statistics and the
// adding of unnamed colours.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "IPageList.h"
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

}  // namespace
}  // namespace sorlin_test
