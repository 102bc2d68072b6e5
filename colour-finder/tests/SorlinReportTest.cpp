// The two colour reports: the layer report's labels and legends on a two-page spread, and the
// global report's document with one block per swatch.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "AlertAnswers.h"
#include "CmdUtils.h"
#include "CommandProcessor.h"
#include "Documents.h"
#include "HostSettings.h"
#include "DataInterfaces.h"
#include "IColorData.h"
#include "IFrameList.h"
#include "IGeometry.h"
#include "IHierarchy.h"
#include "ILayerList.h"
#include "IRecordedCalls.h"
#include "ISession.h"
#include "ISorlinCreateReportData.h"
#include "IFrameList.h"
#include "IStoryList.h"
#include "ITextModel.h"
#include "ITextUtils.h"
#include "IWorkspace.h"
#include "Layout.h"
#include "PlugIn.h"
#include "ProgressAnswers.h"
#include "SorlinCreateReportCmd.h"
#include "SorlinHostTest.h"
#include "SorlinReport.h"
#include "TextEdit.h"
#include "TextFrames.h"

namespace sorlin_test {
namespace {

namespace layout = pagehost::layout;

// Page 1: two frames of one colour pair, a frame two groups deep, a text frame whose middle word
// is Red. Page 2: a frame, and a text frame holding a table.
constexpr const char* kReportFixture = R"(document: {pagesPerSpread: 2}
swatches:
  - name: Red
    color: {space: cmyk, values: [0, 100, 100, 0]}
  - name: Blue
    color: {space: cmyk, values: [100, 100, 0, 0]}
stories:
  - text: "aa bb cc"
    characters:
      - {length: 3}
      - {length: 2, attributes: {Color: Red}}
      - {length: 4}
  - text: "T\uFFFC"
tables:
  - story: 2
    at: 1
    rows: [20, 20]
    columns: [40, 40]
    cells:
      - {at: [0, 0], attributes: {Fill Color: Red}}
      - {at: [1, 1], attributes: {Fill Color: Blue}}
spreads:
  - pages: [{}, {}]
    items:
      - {type: spline, bounds: [50, 50, 150, 150], fill: Red, stroke: Blue}
      - {type: spline, bounds: [60, 60, 160, 160], fill: Red, stroke: Blue}
      - type: group
        bounds: [50, 200, 150, 300]
        items:
          - type: group
            bounds: [50, 200, 150, 300]
            items:
              - {type: spline, bounds: [50, 200, 150, 300], fill: Blue}
      - {type: spline, bounds: [50, 400, 400, 500], frameKind: 4, story: 1}
      - {type: spline, bounds: [700, 50, 800, 150], fill: Red}
      - {type: spline, bounds: [700, 400, 1000, 600], frameKind: 4, story: 2}
)";

/// The report options of the session workspace.
InterfacePtr<ISorlinCreateReportData> Options() {
    InterfacePtr<IWorkspace> workspace(PlugInSession()->QueryWorkSpace());
    return InterfacePtr<ISorlinCreateReportData>(workspace, UseDefaultIID());
}

/// A frame the report made: its text and where it lies.
struct Made {
    std::string text;
    PMRect bounds;
    UID uid;
};

class ReportTest : public SorlinHostTest {
protected:
    void SetUp() override {
        SorlinHostTest::SetUp();
        db_ = Open(kReportFixture);
        ASSERT_NE(db_, nullptr);
        pagehost::alert::ClearAlertLog();
    }

    ErrorCode RunLayerReport() {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSorlinCreateReportCmdBoss));
        if (!cmd) return kFailure;
        cmd->SetItemList(UIDList(db_, db_->GetRootUID()));
        return CmdUtils::ProcessCommand(cmd.get());
    }

    UID ReportLayer() const {
        InterfacePtr<ILayerList> layers(InstantiateAs<ILayerList>(db_, db_->GetRootUID(), IID_ILAYERLIST));
        return layers->FindByName(PMString("Sorlin Report", PMString::kNoTranslate));
    }

    static std::string StoryText(IDataBase* db, const UIDRef& frame) {
        const UIDRef story = SorlinReport::StoryOf(frame);
        InterfacePtr<ITextModel> text(
            story.GetDataBase() ? InstantiateAs<ITextModel>(db, story.GetUID(), IID_ITEXTMODEL) : nullptr);
        if (!text) {
            InterfacePtr<IIntData> kind(InstantiateAs<IIntData>(db, frame.GetUID(), IID_IFRAMEKIND));
            return "(no story) cls " + std::to_string(db->GetClass(frame.GetUID()).Get()) + " kind " +
                   std::to_string(kind ? kind->Get() : -9) + " children " +
                   std::to_string(layout::Children(db, frame.GetUID()).size()) + " story " +
                   std::to_string(story.GetUID().Get());
        }
        return PMString(text->CopyRange(0, text->TotalLength() - 1)).GetUTF8String();
    }

    /// The frames on the report layer, in the order made.
    std::vector<Made> ReportFrames() const {
        std::vector<Made> made;
        const UID layer = ReportLayer();
        for (const UID spread : layout::Spreads(db_)) {
            const UID holder = layout::SpreadLayerOf(db_, spread, layer, false);
            for (const UID item : layout::Children(db_, holder))
                made.push_back(
                    {StoryText(db_, UIDRef(db_, item)), layout::PasteboardBounds(db_, item), item});
        }
        return made;
    }

    /// Labels (left to right is not kept: in the order made) and legends of page `page` (0 or 1).
    std::vector<Made> OnPage(int page, bool legends) const {
        const PMRect pageBounds =
            layout::PasteboardBounds(db_, layout::Pages(db_)[static_cast<size_t>(page)]);
        std::vector<Made> out;
        for (const Made& m : ReportFrames()) {
            const bool legend = m.bounds.Width() > PMReal(300);
            const PMReal middle = (m.bounds.Left() + m.bounds.Right()) / 2;
            // A label may be pushed right past the page's edge: the page it started on counts.
            const bool onPage =
                legend ? m.bounds.Left() >= pageBounds.Left() && m.bounds.Right() <= pageBounds.Right()
                       : m.bounds.Left() + 50 >= pageBounds.Left() && m.bounds.Left() < pageBounds.Right() &&
                             middle > pageBounds.Left();
            if (legend == legends && onPage) out.push_back(m);
        }
        return out;
    }

    static std::vector<std::string> Texts(const std::vector<Made>& made) {
        std::vector<std::string> texts;
        for (const Made& m : made) texts.push_back(m.text);
        return texts;
    }

    IDataBase* db_ = nullptr;
};

TEST_F(ReportTest, LabelsAndLegendsNumberEachPagesColourPairs) {
    ASSERT_EQ(RunLayerReport(), kSuccess);
    ASSERT_NE(ReportLayer(), kInvalidUID);
    // Page 1: (Blue, Red) twice, the text frame (None, None), the frame two groups deep (opened
    // after the top level: None, Blue), then the text's runs (None, Black), (None, Red), (None,
    // Black): each pair numbered once, in first-seen order; the text labels a change of colour.
    const std::vector<Made> page1 = OnPage(0, false), page2 = OnPage(1, false);
    const std::vector<std::string> labels1 = Texts(page1);
    EXPECT_EQ(labels1, (std::vector<std::string>{"1", "1", "2", "3", "4", "5", "4"}));
    // Frame labels have their left edge on the frame's left edge (before any overlap move).
    const PMRect first = layout::PasteboardBounds(db_, ItemsOfFirstPage(db_)[0]);
    EXPECT_EQ(page1[0].bounds.Left(), first.Left());
    EXPECT_EQ(page1[0].bounds.Top(), first.Top());
    // The second label would cover the first: it moved right of it, 1 point apart.
    EXPECT_EQ(page1[1].bounds.Left(), page1[0].bounds.Right() + 1);

    const std::vector<Made> legend1 = OnPage(0, true), legend2 = OnPage(1, true);
    ASSERT_EQ(legend1.size(), 1u);
    ASSERT_EQ(legend2.size(), 1u);
    const int lines1 = static_cast<int>(std::count(legend1[0].text.begin(), legend1[0].text.end(), '\r')) + 1;
    int highest = 0;
    for (const std::string& label : labels1) highest = std::max(highest, std::stoi(label));
    EXPECT_EQ(lines1, highest) << legend1[0].text;
    EXPECT_EQ(legend1[0].text,
              "Stroke: Blue; Fill: Red\rStroke: None; Fill: None\rStroke: None; Fill: Blue\r"
              "Stroke: None; Fill: Black\rStroke: None; Fill: Red");

    // Page 2 starts again at 1; its table follows the page's colour pairs.
    // A frame (None, Red), the text frame, its text (None, Black), then the table: 4.
    const std::vector<std::string> labels2 = Texts(page2);
    EXPECT_EQ(labels2, (std::vector<std::string>{"1", "2", "3", "4"}));
    const int lines2 = static_cast<int>(std::count(legend2[0].text.begin(), legend2[0].text.end(), '\r')) + 1;
    EXPECT_EQ(labels2.back(), std::to_string(lines2)) << "the table's label explains the legend's last line";
    const std::string lastLine = legend2[0].text.substr(legend2[0].text.rfind('\r') + 1);
    // Cells in order, each colour once; a cell without a fill of its own is None.
    EXPECT_EQ(lastLine, "Stroke: Black; Fill: Red, None, Blue");

    // The legends sit at the bottom of the page, inside a 3-point inset.
    const PMRect page = layout::PasteboardBounds(db_, layout::Pages(db_)[0]);
    EXPECT_NEAR(ToDouble(legend1[0].bounds.Bottom()), ToDouble(page.Bottom()) - 3, 0.01);

    // One information alert.
    const auto& alerts = pagehost::alert::AlertLog();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].dontShowAgainID, kSorlinReportInfoAlertID);
    EXPECT_NE(alerts[0].text.find("Removing this layers"), std::string::npos);

    // The host calls it makes are recorded as given.
    InterfacePtr<IRecordedCalls> calls(
        InstantiateAs<IRecordedCalls>(db_, db_->GetRootUID(), IID_IRECORDEDCALLS));
    ASSERT_TRUE(calls);
    int frameLabels = 0, legendOptions = 0;
    for (const std::string& call : calls->GetCalls()) {
        if (call.find("0x6242") == 0 && call.find(": 0 0x0 12 6 0") != std::string::npos) ++frameLabels;
        if (call.find("0x267") == 0 && call.find(": 2 18") != std::string::npos) ++legendOptions;
    }
    EXPECT_EQ(legendOptions, 2);
    EXPECT_GE(frameLabels, 4);
}

// Where labels go, against the rule itself walked over every label placed before: rows of
// labels that crowd each other, rows straddling a band's edge, labels tall enough to meet
// several rows, far off the pasteboard, or of no size.
TEST(SorlinLabelSpots, LabelsGoWhereAWalkOverEveryLabelPutsThem) {
    auto walk = [](std::vector<PMRect>& placed, PMRect bounds) {
        for (size_t i = 0; i < placed.size();) {
            if (placed[i].Intersects(bounds)) {
                bounds.MoveRel(placed[i].Right() + 1 - bounds.Left(), 0);
                i = 0;
            } else {
                ++i;
            }
        }
        placed.push_back(bounds);
        return bounds;
    };
    struct Case {
        const char* name;
        std::vector<PMRect> labels;
    };
    std::vector<Case> cases = {
        {"one row", {}},
        {"rows across band edges", {}},
        {"tall and far labels",
         {PMRect(0, 0, 20, 30), PMRect(5, -40, 25, 400), PMRect(0, 10, 20, 40),
          PMRect(0, 1e17, 20, 1e17 + 30), PMRect(0, 1e17, 20, 1e17 + 30), PMRect(0, -1e6, 20, 1e6),
          PMRect(0, 20, 20, 50), PMRect(3, 64, 3, 64), PMRect(0, 60, 30, 70), PMRect(0, 63.5, 10, 64.5)}},
    };
    for (int i = 0; i < 40; ++i) cases[0].labels.push_back(PMRect(i * 7 % 50, 100, i * 7 % 50 + 30, 130));
    for (int i = 0; i < 200; ++i) {
        const double x = i * 37 % 400, y = 50 + i * 13 % 200;
        cases[1].labels.push_back(PMRect(x, y, x + 10 + i % 30, y + 14 + i % 3));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SorlinLabelSpots spots;
        std::vector<PMRect> placed;
        for (size_t i = 0; i < c.labels.size(); ++i) {
            const PMRect expected = walk(placed, c.labels[i]);
            const PMRect got = spots.Place(c.labels[i]);
            ASSERT_EQ(got.Left(), expected.Left()) << "label " << i;
            ASSERT_EQ(got.Top(), expected.Top()) << "label " << i;
        }
    }
}

TEST_F(ReportTest, ARerunReplacesTheLayerAndUndoTakesTheWholeReport) {
    const size_t layers = layout::Layers(db_).size();
    ASSERT_EQ(RunLayerReport(), kSuccess);
    const size_t made = ReportFrames().size();
    ASSERT_EQ(RunLayerReport(), kSuccess);
    EXPECT_EQ(layout::Layers(db_).size(), layers + 1);
    EXPECT_EQ(ReportFrames().size(), made);
    // One step each run.
    ASSERT_TRUE(pagehost::cmd::Undo());
    ASSERT_NE(ReportLayer(), kInvalidUID);
    EXPECT_EQ(ReportFrames().size(), made) << "the first run's report is back";
    ASSERT_TRUE(pagehost::cmd::Undo());
    EXPECT_EQ(ReportLayer(), kInvalidUID);
    EXPECT_EQ(layout::Layers(db_).size(), layers);
}

// Each rerun deletes the last report's layer, and with its labels their stories: Black's uses in
// text stay as the first report left them, every story keeps a frame, and a find of Black meets
// only text on a page.
TEST_F(ReportTest, ReportsInARowLeaveNoStoryOfTheirOldLabels) {
    InterfacePtr<ISorlinSwatchUtils> utils = Utils();
    const UID black = Swatch(db_, "Black");
    auto textUses = [&] {
        utils->CollectUsage();
        SorlinUsageMap usage;
        usage[black];
        utils->CopyUsage(usage);
        return usage[black].textRuns;
    };
    auto framelessStories = [&] {
        int32 frameless = 0;
        InterfacePtr<IStoryList> stories(InstantiateAs<IStoryList>(db_, db_->GetRootUID(), IID_ISTORYLIST));
        for (int32 i = 0; i < stories->GetUserAccessibleStoryCount(); ++i) {
            InterfacePtr<IFrameList> frames(InstantiateAs<IFrameList>(
                db_, stories->GetNthUserAccessibleStoryUID(i), PMIID(IFrameList::kDefaultIID)));
            if (!frames || frames->GetFrameCount() == 0) ++frameless;
        }
        return frameless;
    };
    std::vector<int32> uses;
    for (int run = 0; run < 3; ++run) {
        ASSERT_EQ(RunLayerReport(), kSuccess);
        uses.push_back(textUses());
        EXPECT_EQ(framelessStories(), 0) << "after run " << run + 1;
    }
    EXPECT_EQ(uses, std::vector<int32>(3, uses.front()));
    // Undone, the last run's layer and stories give way to the second run's, whole.
    ASSERT_TRUE(pagehost::cmd::Undo());
    EXPECT_EQ(textUses(), uses.front());
    EXPECT_EQ(framelessStories(), 0);
}

TEST_F(ReportTest, OptionsChooseWhatIsLabelled) {
    struct Case {
        const char* name;
        bool16 text, objects, tables;
        int page1Labels;  // -1: not checked
        int page2Labels;
    };
    // Page 1 holds four frames (one a text frame) and two text runs of other colours; page 2 a
    // frame, a text frame and a table.
    const Case cases[] = {
        {"objects only", kFalse, kTrue, kFalse, 4, 2},
        {"tables only", kFalse, kFalse, kTrue, 0, 1},
        {"nothing", kFalse, kFalse, kFalse, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Options()->Set(kTrue, kTrue, c.text, c.objects, c.tables, kTrue, kTrue, kTrue, kTrue, kTrue);
        ASSERT_EQ(RunLayerReport(), kSuccess);
        EXPECT_EQ(static_cast<int>(OnPage(0, false).size()), c.page1Labels);
        EXPECT_EQ(static_cast<int>(OnPage(1, false).size()), c.page2Labels);
        // Every page keeps its legend, empty or not.
        EXPECT_EQ(OnPage(0, true).size(), 1u);
        EXPECT_EQ(OnPage(1, true).size(), 1u);
    }
    EXPECT_EQ(OnPage(0, true)[0].text, "");
}

TEST_F(ReportTest, CancellingOnPageTwoKeepsPageOneAndStillTells) {
    // A whole run's bar ends at its end, a page a task; the cancelled run's stops at page one.
    pagehost::progress::ClearProgressLog();
    ASSERT_EQ(RunLayerReport(), kSuccess);
    pagehost::alert::ClearAlertLog();
    pagehost::progress::QueueCancelAtStep(1);
    ASSERT_EQ(RunLayerReport(), kSuccess);
    pagehost::progress::ClearCancels();
    const auto& bars = pagehost::progress::ProgressLog();
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0].title, "Create Color Report");
    EXPECT_EQ(bars[0].steps, 2);
    EXPECT_EQ(bars[0].lastStep, 2);
    EXPECT_FALSE(bars[0].cancelled);
    EXPECT_EQ(bars[1].lastStep, 1);
    EXPECT_TRUE(bars[1].cancelled);
    EXPECT_FALSE(OnPage(0, false).empty());
    EXPECT_EQ(OnPage(0, true).size(), 1u);
    EXPECT_TRUE(OnPage(1, false).empty());
    EXPECT_TRUE(OnPage(1, true).empty());
    EXPECT_EQ(pagehost::alert::AlertLog().size(), 1u);
}

TEST_F(ReportTest, AnItemListOfTwoMakesNothing) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSorlinCreateReportCmdBoss));
    UIDList two(db_, db_->GetRootUID());
    two.Append(db_->GetRootUID());
    cmd->SetItemList(two);
    EXPECT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
    EXPECT_EQ(ReportLayer(), kInvalidUID);
    EXPECT_TRUE(pagehost::alert::AlertLog().empty());
}

TEST_F(ReportTest, ColourNamesForTheLegend) {
    constexpr const char* kColours = R"(swatches:
  - name: Named
    color: {space: rgb, values: [255, 0, 0]}
  - unnamed: u1
    color: {space: cmyk, values: [0, 100, 100, 0]}
  - unnamed: u2
    color: {space: rgb, values: [255, 127.5, 0]}
  - unnamed: u3
    color: {space: lab, values: [50, 10, -20]}
)";
    IDataBase* db = Open(kColours);
    ASSERT_NE(db, nullptr);
    InterfacePtr<ISwatchList> list = Swatches(db);
    std::vector<std::string> unnamed;
    for (int32 i = 0; i < list->CountColors(); ++i) {
        const std::string name = SorlinReport::GetColorName(db, list->GetNthColor(i)).GetUTF8String();
        if (name.rfind("Unnamed ", 0) == 0) unnamed.push_back(name);
    }
    EXPECT_EQ(SorlinReport::GetColorName(db, Swatch(db, "Named")).GetUTF8String(), "Named");
    EXPECT_NE(std::find(unnamed.begin(), unnamed.end(), "Unnamed CMYK (0.00, 1.00, 1.00, 0.00)"),
              unnamed.end());
    EXPECT_NE(std::find(unnamed.begin(), unnamed.end(), "Unnamed RGB (1.00, 0.50, 0.00)"), unnamed.end());
    EXPECT_NE(std::find(unnamed.begin(), unnamed.end(), "Unnamed LAB (50.00, 10.00, -20.00)"), unnamed.end());
}

}  // namespace
}  // namespace sorlin_test

namespace sorlin_test {
namespace {

constexpr const char* kGlobalFixture = R"(swatches:
  - name: Spot Red
    color: {space: cmyk, values: [0, 100, 100, 0], ink: spot}
  - name: Cyan
    color: {space: cmyk, values: [100, 0, 0, 0]}
  - name: Screen
    color: {space: rgb, values: [255, 127.5, 0]}
  - name: Idle
    color: {space: cmyk, values: [10, 20, 30, 40]}
  - unnamed: u1
    color: {space: rgb, values: [51, 102, 255]}
  - unnamed: u2
    color: {space: cmyk, values: [5, 5, 5, 5]}
stories:
  - text: "red"
    characters:
      - {length: 4, attributes: {Color: Spot Red}}
spreads:
  - pages: [{}]
    items:
      - {type: spline, bounds: [10, 10, 50, 50], fill: Cyan}
      - {type: spline, bounds: [60, 10, 90, 50], fill: u1, stroke: u2}
      - {type: spline, bounds: [10, 100, 300, 200], frameKind: 4, story: 1}
  - pages: [{}]
    items:
      - {type: spline, bounds: [10, 10, 50, 50], fill: Cyan}
)";

class GlobalReportTest : public SorlinHostTest {
protected:
    void SetUp() override {
        SorlinHostTest::SetUp();
        source_ = Open(kGlobalFixture);
        ASSERT_NE(source_, nullptr);
        Utils()->CollectUsage();
    }

    /// Runs the report; answers the report document (the new front document).
    IDataBase* Run() {
        const size_t open = pagehost::document::OpenDocuments().size();
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSorlinCreateGlobalReportCmdBoss));
        EXPECT_TRUE(cmd);
        if (!cmd) return nullptr;
        cmd->SetItemList(UIDList(source_, source_->GetRootUID()));
        EXPECT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
        if (pagehost::document::OpenDocuments().size() != open + 1) return nullptr;
        return pagehost::document::FrontDocument();
    }

    /// The block texts of the report: the stories of its text frames holding more than "TEXT".
    static std::vector<std::string> Blocks(IDataBase* db) {
        std::vector<std::string> blocks;
        for (const UID story : pagehost::text::Stories(db)) {
            InterfacePtr<ITextModel> text(InstantiateAs<ITextModel>(db, story, IID_ITEXTMODEL));
            const std::string s = PMString(text->CopyRange(0, text->TotalLength() - 1)).GetUTF8String();
            if (!s.empty() && s != "TEXT") blocks.push_back(s);
        }
        return blocks;
    }

    static const std::string* BlockOf(const std::vector<std::string>& blocks, const std::string& name) {
        for (const std::string& b : blocks)
            if (b.rfind(name + "\n", 0) == 0) return &b;
        return nullptr;
    }

    IDataBase* source_ = nullptr;
};

TEST_F(GlobalReportTest, EachSwatchGetsABlockWithItsTypeValuesAndUses) {
    IDataBase* report = Run();
    ASSERT_NE(report, nullptr);
    InterfacePtr<IDocument> doc(InstantiateAs<IDocument>(report, report->GetRootUID(), hostid::kDocument));
    PMString name;
    doc->GetName(name);
    EXPECT_EQ(name.GetUTF8String(), "Report: colours.yaml");

    const std::vector<std::string> blocks = Blocks(report);
    const std::string* spot = BlockOf(blocks, "Spot Red");
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(
        *spot,
        "Spot Red\nSpot C:0 M:100 Y:100 K:0\nUsed in Text 1\nUsed in Paths or Frames 0\nUsed in Graphics 0\n"
        "Gradient 0\nTinted 0\nText Styles 0\nObject Styles 0\nTable Styles 0\nPages 1\n");
    const std::string* cyan = BlockOf(blocks, "Cyan");
    ASSERT_NE(cyan, nullptr);
    EXPECT_EQ(cyan->substr(0, cyan->find("Used")), "Cyan\nProcess C:100 M:0 Y:0 K:0\n");
    EXPECT_NE(cyan->find("Used in Paths or Frames 2\n"), std::string::npos) << *cyan;
    EXPECT_NE(cyan->find("Pages 1, 2\n"), std::string::npos) << *cyan;
    const std::string* screen = BlockOf(blocks, "Screen");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->substr(0, screen->find("Used")), "Screen\nProcess R:255 G:128 B:0\n") << "half up";
    // List All: a swatch nothing uses has its block, counts 0, no pages.
    const std::string* idle = BlockOf(blocks, "Idle");
    ASSERT_NE(idle, nullptr);
    EXPECT_NE(idle->find("Pages -\n"), std::string::npos);
    // The two used unnamed colours come after the named ones' list, each with a block headed by
    // its values; no block starts without a name.
    int unnamed = 0;
    for (const std::string& b : blocks) {
        unnamed += b.rfind("Unnamed ", 0) == 0 ? 1 : 0;
        EXPECT_NE(b.rfind("\n", 0), 0u) << b;
    }
    EXPECT_EQ(unnamed, 2);

    // Swatches the report document has already (its standard ones) are not copied again.
    InterfacePtr<ISwatchList> list = Swatches(report);
    int blacks = 0;
    for (int32 i = 0; i < list->CountSwatches(); ++i)
        blacks += Swatches(report)->FindSwatch(PMString("Black", PMString::kNoTranslate)).GetUID() ==
                          list->GetNthSwatch(i)
                      ? 1
                      : 0;
    EXPECT_EQ(blacks, 1);
    EXPECT_TRUE(Swatches(report)->FindSwatch(PMString("Spot Red", PMString::kNoTranslate)).GetDataBase());
}

TEST_F(GlobalReportTest, ListUsedAndTheListOptionsShortenTheReport) {
    Options()->Set(kTrue, kTrue, kTrue, kTrue, kTrue, kFalse, kFalse, kFalse, kFalse, kFalse);
    IDataBase* report = Run();
    ASSERT_NE(report, nullptr);
    const std::vector<std::string> blocks = Blocks(report);
    EXPECT_EQ(BlockOf(blocks, "Idle"), nullptr) << "nothing uses it";
    const std::string* cyan = BlockOf(blocks, "Cyan");
    ASSERT_NE(cyan, nullptr);
    EXPECT_EQ(cyan->substr(cyan->size() - std::string("Tinted 0\n").size()), "Tinted 0\n") << *cyan;
}

/// A document of `count` swatches (24: more blocks than the two columns of a page hold).
std::string ManySwatches(int count = 24) {
    std::string yaml = "swatches:\n";
    for (int i = 0; i < count; ++i)
        yaml += "  - name: S" + std::to_string(10 + i) + "\n    color: {space: cmyk, values: [" +
                std::to_string(i) + ", 0, 0, 0]}\n";
    return yaml;
}

TEST_F(GlobalReportTest, BlocksFillTheLeftColumnThenTheRightThenANewPage) {
    source_ = Open(ManySwatches());
    ASSERT_NE(source_, nullptr);
    Utils()->CollectUsage();
    IDataBase* report = Run();
    ASSERT_NE(report, nullptr);
    EXPECT_GT(layout::Pages(report).size(), 1u);
    // Every block's text frame lies inside its page's margins (36 points), in one of two columns.
    const std::vector<UID> pages = layout::Pages(report);
    std::set<double> columns;
    int blocks = 0;
    for (const UID spread : layout::Spreads(report)) {
        for (const UID layer : layout::Layers(report)) {
            const UID holder = layout::SpreadLayerOf(report, spread, layer, false);
            if (holder == kInvalidUID) continue;
            for (const UID item : layout::Children(report, holder)) {
                const PMRect b = layout::PasteboardBounds(report, item);
                // Chips and samples are narrower; the pages are no page items.
                if (b.Width() < PMReal(100) || report->GetClass(item) != kSplineItemBoss) continue;
                ++blocks;
                bool inside = false;
                for (const UID page : pages) {
                    const PMRect p = layout::PasteboardBounds(report, page);
                    if (b.Left() >= p.Left() + 36 && b.Right() <= p.Right() - 36 && b.Top() >= p.Top() + 36 &&
                        b.Bottom() <= p.Bottom() - 36 + 0.01) {
                        inside = true;
                        columns.insert(ToDouble(b.Left() - p.Left()));
                    }
                }
                EXPECT_TRUE(inside) << "a block frame outside the page's margins: " << ToDouble(b.Left())
                                    << " " << ToDouble(b.Top()) << " " << ToDouble(b.Right()) << " "
                                    << ToDouble(b.Bottom()) << " page count " << pages.size();
            }
        }
    }
    EXPECT_GE(blocks, 24);
    EXPECT_EQ(columns, (std::set<double>{81, 357}));
}

TEST_F(GlobalReportTest, BlocksRunningOnLeaveNoStoryWithoutAFrame) {
    source_ = Open(ManySwatches(64));
    ASSERT_NE(source_, nullptr);
    Utils()->CollectUsage();
    IDataBase* report = Run();
    ASSERT_NE(report, nullptr);
    int32 continued = 0;
    for (const UID story : pagehost::text::Stories(report)) {
        InterfacePtr<IFrameList> frames(InstantiateAs<IFrameList>(report, story, IID_IFRAMELIST));
        ASSERT_TRUE(frames);
        EXPECT_GT(frames->GetFrameCount(), 0) << "story 0x" << std::hex << story.Get();
        if (frames->GetFrameCount() > 1) ++continued;
    }
    EXPECT_GT(continued, 0) << "some blocks run on into a continuation frame";
}

/// A block of the report: its name and the pages (indexes in the report) of its text frames,
/// the first one and any it continues in.
struct Placed {
    std::string name;
    std::vector<size_t> pages;
    bool overset = false;
};

/// The report's blocks in the order they were written.
std::vector<Placed> Placement(IDataBase* db) {
    const std::vector<UID> pages = layout::Pages(db);
    InterfacePtr<ITextUtils> utils(UtilsBoss::QueryUtils<ITextUtils>());
    std::vector<Placed> placed;
    for (const UID story : pagehost::text::Stories(db)) {
        InterfacePtr<ITextModel> text(InstantiateAs<ITextModel>(db, story, IID_ITEXTMODEL));
        const std::string s = PMString(text->CopyRange(0, text->TotalLength() - 1)).GetUTF8String();
        if (s.empty() || s == "TEXT") continue;
        Placed p;
        p.name = s.substr(0, s.find('\n'));
        InterfacePtr<IFrameList> frames(InstantiateAs<IFrameList>(db, story, IID_IFRAMELIST));
        for (int32 n = 0; n < frames->GetFrameCount(); ++n) {
            const PMRect b = layout::PasteboardBounds(
                db, pagehost::compose::GraphicFrameOf(db, frames->GetNthFrameUID(n)));
            for (size_t i = 0; i < pages.size(); ++i)
                if (layout::PasteboardBounds(db, pages[i]).Contains(b.LeftTop())) p.pages.push_back(i);
        }
        p.overset = utils->IsOverset(UIDRef(db, story));
        placed.push_back(p);
    }
    return placed;
}

/// The page items of the report: every block's frame, chip, sample and continuation frames.
size_t ItemCount(IDataBase* db) {
    // The pages lie on the spreads' first layer.
    size_t items = 0;
    for (const UID spread : layout::Spreads(db))
        for (const UID layer : layout::Layers(db))
            if (const UID holder = layout::SpreadLayerOf(db, spread, layer, false); holder != kInvalidUID)
                items += layout::Children(db, holder).size();
    return items - layout::Pages(db).size();
}

class RefusedPageTest : public GlobalReportTest {
protected:
    void AddPlugins() override {
        GlobalReportTest::AddPlugins();
        AddTestPlugin("fixture_sorlin_page_refusal");
    }
};

// A page that cannot be added skips the block that needed it, whether the block starts there or
// its text runs on to it: the report is still made and shown, keeps nothing of that block (no
// frame left overset under the next one), and the next block tries the page again.
TEST_F(RefusedPageTest, ARefusedPageSkipsItsBlockAndTheNextBlockTriesAgain) {
    source_ = Open(ManySwatches());
    ASSERT_NE(source_, nullptr);
    Utils()->CollectUsage();
    // The probe reads how many pages to refuse when a report document is made.
    pagehost::SetHostSetting("page-refusal.count", "0");
    IDataBase* whole = Run();
    ASSERT_NE(whole, nullptr);
    const std::vector<Placed> reference = Placement(whole);
    // The first block that needs the second page.
    size_t needing = 0;
    while (needing < reference.size() && reference[needing].pages.back() == 0) ++needing;
    ASSERT_LT(needing, reference.size());
    ASSERT_GE(layout::Pages(whole).size(), 2u);

    struct Case {
        const char* refused;
        bool later;  // the blocks after the skipped one are written
    };
    for (const Case& c : {Case{"1", true}, Case{"all", false}}) {
        SCOPED_TRACE(c.refused);
        pagehost::SetHostSetting("page-refusal.count", c.refused);
        IDataBase* report = Run();
        ASSERT_NE(report, nullptr) << "the report document is made and in front";
        std::vector<std::string> expected;
        for (size_t i = 0; i < reference.size(); ++i)
            if (i < needing || (c.later && i > needing)) expected.push_back(reference[i].name);
        const std::vector<Placed> placed = Placement(report);
        std::vector<std::string> names;
        size_t frames = 0;
        for (const Placed& p : placed) {
            names.push_back(p.name);
            frames += p.pages.size();
            EXPECT_FALSE(p.overset) << p.name;
        }
        EXPECT_EQ(names, expected);
        // Nothing of a skipped block is kept: each written one has its frames, chip and sample.
        EXPECT_EQ(ItemCount(report), frames + 2 * placed.size());
        if (c.later) {
            EXPECT_GE(layout::Pages(report).size(), 2u) << "the next block added the page";
        } else {
            EXPECT_EQ(layout::Pages(report).size(), 1u);
        }
    }
}

}  // namespace
}  // namespace sorlin_test
