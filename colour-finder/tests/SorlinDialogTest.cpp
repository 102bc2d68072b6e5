// The "Sorlins" dialog with its lists, trees, widgets and buttons, the info dialog and the
// report dialog, run on a document in the host with the real plug-ins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AlertAnswers.h"
#include "DataInterfaces.h"
#include "DialogAnswers.h"
#include "Documents.h"
#include "EventDelivery.h"
#include "GraphicsRecording.h"
#include "IGraphicsPort.h"
#include "IViewPort.h"
#include "IApplication.h"
#include "IControlView.h"
#include "ILayoutUIUtils.h"
#include "IDialog.h"
#include "IDialogMgr.h"
#include "ISession.h"
#include "ISorlinCreateReportData.h"
#include "ISorlinPrefs.h"
#include "ISorlinSwatchList.h"
#include "ISwatchUtils.h"
#include "ITextControlData.h"
#include "ITreeViewController.h"
#include "ITreeViewMgr.h"
#include "ITriStateControlData.h"
#include "IPanelControlData.h"
#include "IUIFontSpec.h"
#include "IWorkspace.h"
#include "SorlinHostTest.h"
#include "SorlinNodeID.h"
#include "SorlinShell.h"
#include "VirtualKey.h"
#include "WidgetTree.h"

namespace sorlin_test {
namespace {

// Used: Red (a frame's fill), Teal (text), Deep (an RGB frame's stroke); Fade uses Red and Blue;
// Spot Gold, Lab Sky, Unused and the tint stay off the pages.
constexpr const char* kFixture = R"(swatches:
  - name: Red
    color: {space: cmyk, values: [0, 100, 100, 0]}
  - name: Blue
    color: {space: cmyk, values: [100, 100, 0, 0]}
  - name: Spot Gold
    color: {space: cmyk, values: [0, 20, 100, 0], ink: spot}
  - name: Deep
    color: {space: rgb, values: [0, 0, 255]}
  - name: Lab Sky
    color: {space: lab, values: [70, -10, -40]}
  - name: Teal
    color: {space: cmyk, values: [100, 0, 50, 0]}
  - name: Unused
    color: {space: cmyk, values: [0, 0, 100, 0]}
  - name: Pale Red
    tint: {base: Red, percent: 30}
  - name: Fade
    gradient: {type: linear, stops: [{swatch: Red, location: 0}, {swatch: Blue, location: 100}]}
stories:
  - text: "teal words"
    characters:
      - {length: 11, attributes: {Color: Teal}}
spreads:
  - pages: [{}]
    items:
      - {type: spline, bounds: [20, 20, 200, 60], frameKind: 4, story: 1}
      - {type: spline, bounds: [20, 100, 80, 160], fill: Red, stroke: Deep}
)";

/// What `widget`'s view draws, one call a line.
std::string Recording(IPMUnknown* widget) {
    InterfacePtr<IControlView> view(widget, UseDefaultIID());
    if (!view) return "<no view>";
    // A recording viewport covering the view's bounding box captures the draw calls instead of
    // painting them; the graphics port queried from that viewport is where the recorded ops are
    // read back from afterwards.
    InterfacePtr<IViewPort> viewPort(pagehost::graphics::CreateRecordingViewPort(view->GetBBox()));
    InterfacePtr<IGraphicsPort> port(viewPort, UseDefaultIID());
    // Draws once into the recording; FormatRecording then turns the ops into text, so tests search
    // the result for exact operator strings such as "rectfill" and "(text) show".
    view->Draw(viewPort.get(), nullptr);
    return pagehost::graphics::FormatRecording(*pagehost::graphics::RecordedOps(port.get()));
}

// Fixture for the Sorlins dialog: each helper finds a widget of the open dialog by ID and reads or
// drives it. Each test sets db_ before OpenDialog, and Rows and Select resolve swatch names and
// UIDs against db_, so it must be the database the lists are built from.
class SorlinDialogTest : public SorlinHostTest {
protected:
    // Queries the widget's control view first; a widget without one yields the marker string
    // instead of a recording, so a caller's substring search on it simply finds nothing.
    void TearDown() override {
        // The modal runner is cleared first because report tests install lambdas that capture test
        // locals by reference; no later modal dialog may call into a finished test's stack.
        pagehost::ui::SetModalRunner({});
        // Only an open dialog is closed; closed dialogs are then collected before the host's own
        // teardown.
        if (dialog_ && dialog_->IsOpen()) dialog_->Close();
        pagehost::ui::CollectClosedDialogs();
        SorlinHostTest::TearDown();
    }

    void OpenDialog() {
        // The dialog is created movable-modal from its resource ID; dialog_ is what every Widget
        // lookup searches.
        dialog_ = SorlinShell::CreateDialog(kSorlinDialogRsrcID, IDialog::kMovableModal);
        // An ASSERT inside a void helper returns from this helper alone on failure, so Open is
        // skipped when creation failed.
        ASSERT_NE(dialog_, nullptr);
        dialog_->Open();
    }
    // Searches the widget tree of dialog_ for the boss with this ID; every helper below goes
    // through it.
    IPMUnknown* Widget(WidgetID id) const { return pagehost::ui::FindWidgetBoss(dialog_, id); }
    pagehost::ui::WidgetInfo Info(WidgetID id) const {
        pagehost::ui::WidgetInfo info;
        // DescribeWidget fills the enabled, visible, value ("on"/"off") and frame fields the tests
        // read.
        pagehost::ui::DescribeWidget(Widget(id), info);
        return info;
    }
    std::string Text(WidgetID id) const {
        InterfacePtr<ITextControlData> text(Widget(id), UseDefaultIID());
        return text ? text->GetString().GetUTF8String() : "<none>";
    }
    bool Enabled(WidgetID id) const { return Info(id).enabled; }
    /// The names of a list's rows, in order.
    std::vector<std::string> Rows(WidgetID tree) const {
        // The tree's swatch list holds UIDs in display order; names are looked up against db_. The
        // loop condition checks the list each pass, so a widget without a list gives an empty
        // vector.
        InterfacePtr<ISorlinSwatchList> list(Widget(tree), UseDefaultIID());
        InterfacePtr<ISwatchUtils> names(UtilsBoss::QueryUtils<ISwatchUtils>());
        std::vector<std::string> rows;
        for (int32 n = 0; list && n < list->Length(); ++n)
            rows.push_back(names->GetSwatchName(db_, list->GetNth(n)).GetUTF8String());
        return rows;
    }
    void Type(WidgetID box, const std::string& text) {
        std::string error;
        // Tests read Rows straight after typing, so filtering is expected to be done by the time
        // TypeIntoWidget returns; the error text explains a failed type.
        ASSERT_TRUE(pagehost::ui::TypeIntoWidget(Widget(box), text, error)) << error;
    }
    /// Clicks a sort/find toggle.
    void ToggleFind(WidgetID toggle) {
        // Unlike Click, this delivers a mouse event at the centre of the widget's bounding box, so
        // the view must exist to supply that box.
        InterfacePtr<IControlView> view(Widget(toggle), UseDefaultIID());
        ASSERT_TRUE(view);
        pagehost::graphics::DeliverClick(Widget(toggle), view->GetBBox().GetCenter());
    }
    void Click(WidgetID id) {
        std::string error;
        // ClickWidget reports why a click could not be made through error, which is printed when
        // the assertion fails.
        ASSERT_TRUE(pagehost::ui::ClickWidget(Widget(id), error)) << error;
    }
    void Select(WidgetID tree, const char* name, bool add = false) {
        InterfacePtr<ITreeViewController> controller(Widget(tree), UseDefaultIID());
        // The swatch UID is wrapped in a tree node ID; with add set, the click extends the
        // selection, which tests use to pick two source swatches.
        controller->ClickSelection(SorlinNodeID::Create(Swatch(db_, name)), add ? kTrue : kFalse, kFalse);
    }
    void SortBy(WidgetID tree, int32 key) {
        InterfacePtr<ISorlinSwatchList> list(Widget(tree), UseDefaultIID());
        // Sorts through the list interface directly rather than through the sort bar; a key
        // outside the handled range leaves the order as it is.
        list->SortBy(key);
    }
    InterfacePtr<IWorkspace> Workspace() const {
        // The session workspace holds the stored preferences and report options the tests read
        // back after OK.
        return InterfacePtr<IWorkspace>(host_->Session()->QueryWorkSpace());
    }

    // Null until a test opens a document; one test points it at the workspace database, others
    // move it when documents close.
    IDataBase* db_ = nullptr;
    IDialog* dialog_ = nullptr;
};

TEST_F(SorlinDialogTest, ListsShowUsedSwatchesFirstAndTheStatistics) {
    // The fixture document uses Red, Blue, Deep and Teal; the other five named swatches stay
    // unused.
    db_ = Open(kFixture);
    ASSERT_NE(db_, nullptr);
    OpenDialog();
    // The four standard swatches, then the fixture's nine in declaration order.
    const std::vector<std::string> all = {"None",   "Registration", "Paper", "Black",   "Red",
                                          "Blue",   "Spot Gold",    "Deep",  "Lab Sky", "Teal",
                                          "Unused", "Pale Red",     "Fade"};
    // The four used swatches first, in the same relative order as the full list, then the unused
    // ones in that order too.
    const std::vector<std::string> source = {"Red",          "Blue",     "Deep",  "Teal",      "None",
                                             "Registration", "Paper",    "Black", "Spot Gold", "Lab Sky",
                                             "Unused",       "Pale Red", "Fade"};
    EXPECT_EQ(Rows(kSorlinReplacementTreeWidgetID), all);
    EXPECT_EQ(Rows(kSorlinSourceTreeWidgetID), source);
    // Used as the scan finds them: Red (a frame, a tint, a stop), Blue (a stop), Deep and Teal.
    EXPECT_EQ(Text(kSorlinTotalUsedWidgetID), "13/4");
    // Spot Gold is the one spot, Fade the one gradient and Pale Red the one tint; with no unnamed
    // colour the add-unnamed button stays disabled.
    EXPECT_EQ(Text(kSorlinSpotWidgetID), "1");
    EXPECT_EQ(Text(kSorlinGradientWidgetID), "1");
    EXPECT_EQ(Text(kSorlinTintedWidgetID), "1");
    EXPECT_EQ(Text(kSorlinUnnamedWidgetID), "0");
    // With nothing selected neither Find nor Change All can run; Report needs only an open
    // document.
    EXPECT_FALSE(Enabled(kSorlinAddUnnamedButtonWidgetID));
    EXPECT_FALSE(Enabled(kSorlinFindButtonWidgetID));
    EXPECT_FALSE(Enabled(kSorlinChangeAllButtonWidgetID));
    EXPECT_TRUE(Enabled(kSorlinReportButtonWidgetID));
    EXPECT_EQ(Text(kSorlinFindButtonWidgetID), "Find First");
}

// The document is built as YAML in code, so the counts follow from the loops rather than a fixed
// fixture.
TEST_F(SorlinDialogTest, TheUsedCountIsTheScansCount) {
    // Twelve named swatches (the four standard ones and eight more), five of them each filling a
    // frame, no unnamed colour.
    std::string yaml = "swatches:\n";
    // Eight swatches S1 to S8 whose cyan is n times ten: S1 has 10, S8 has 80.
    for (int n = 1; n <= 8; ++n)
        yaml += "  - {name: S" + std::to_string(n) + ", color: {space: cmyk, values: [" +
                std::to_string(n * 10) + ", 0, 0, 0]}}\n";
    yaml += "spreads:\n  - pages: [{}]\n    items:\n";
    // Five frames 40 units tall stacked 60 apart: frame 1 spans 60 to 100, frame 5 spans 300 to
    // 340, filled with S1 to S5.
    for (int n = 1; n <= 5; ++n)
        yaml += "      - {type: spline, bounds: [20, " + std::to_string(n * 60) + ", 60, " +
                std::to_string(n * 60 + 40) + "], fill: S" + std::to_string(n) + "}\n";
    db_ = Open(yaml);
    ASSERT_NE(db_, nullptr);
    OpenDialog();
    // 12 is the four standard swatches plus S1 to S8; 5 counts S1 to S5, the fills.
    EXPECT_EQ(Text(kSorlinTotalUsedWidgetID), "12/5");
    EXPECT_EQ(Text(kSorlinUnnamedWidgetID), "0");
    EXPECT_FALSE(Enabled(kSorlinAddUnnamedButtonWidgetID));
}

TEST_F(SorlinDialogTest, FindTextsFilterBothListsByNameOrColourValue) {
    db_ = Open(kFixture);
    ASSERT_NE(db_, nullptr);
    OpenDialog();
    // Each case types one text and expects the full filtered replacement list: names match without
    // regard to case ("red" and "RED" both give Red and Pale Red), "key=value" terms match colour
    // values and narrow as more are added, and a whitespace-only text brings back all 13.
    struct Case {
        const char* text;
        std::vector<std::string> replacement;
    } cases[] = {
        {"red", {"Red", "Pale Red"}},
        {"RED", {"Red", "Pale Red"}},
        {"c=100", {"Registration", "Blue", "Teal"}},
        {"c=100 m=0", {"Teal"}},
        {"b=255", {"Deep"}},
        {"l=70 a=-10", {"Lab Sky"}},
        {"c=abc", {}},
        {"c=100 blue", {}},  // the rest is not empty: a name match of the whole text
        {"   ",
         {"None", "Registration", "Paper", "Black", "Red", "Blue", "Spot Gold", "Deep", "Lab Sky", "Teal",
          "Unused", "Pale Red", "Fade"}},
    };
    // Switching the replacement side to find mode shows its find box and hides its sort bar.
    ToggleFind(kSorlinReplacementToggleWidgetID);
    EXPECT_TRUE(Info(kSorlinReplacementFindBoxWidgetID).visible);
    EXPECT_FALSE(Info(kSorlinReplacementSortBarWidgetID).visible);
    // The cases share one find box and run in array order.
    for (const Case& c : cases) {
        Type(kSorlinReplacementFindBoxWidgetID, c.text);
        EXPECT_EQ(Rows(kSorlinReplacementTreeWidgetID), c.replacement) << c.text;
    }
    // The source side filters only what the host counts as used, here every named swatch.
    ToggleFind(kSorlinSourceToggleWidgetID);
    // "e" drops Black, Spot Gold and Lab Sky, the only names without an e; in find mode the rows
    // keep the full list's order, not used-first.
    Type(kSorlinSourceFindBoxWidgetID, "e");
    EXPECT_EQ(Rows(kSorlinSourceTreeWidgetID),
              (std::vector<std::string>{"None", "Registration", "Paper", "Red", "Blue", "Deep", "Teal",
                                        "Unused", "Pale Red", "Fade"}));
    // Back in sort mode the text is gone and the full list is back.
    ToggleFind(kSorlinSourceToggleWidgetID);
    // Leaving find mode clears the typed text and hides the box, so all 13 rows return.
    EXPECT_EQ(Text(kSorlinSourceFindBoxWidgetID), "");
    EXPECT_FALSE(Info(kSorlinSourceFindBoxWidgetID).visible);
    EXPECT_EQ(Rows(kSorlinSourceTreeWidgetID).size(), 13u);
}

TEST_F(SorlinDialogTest, SortKeysOrderTheListAndOutOfRangeKeysDoNothing) {
    db_ = Open(kFixture);
    ASSERT_NE(db_, nullptr);
    OpenDialog();
    // All the first-rows cases use the replacement side.
    const WidgetID tree = kSorlinReplacementTreeWidgetID;
    struct Case {
        int32 key;
        std::vector<std::string> first;  // the list's first rows
    } cases[] = {
        {1, {"Black", "Blue", "Deep", "Fade"}},
        {2, {"Unused", "Teal", "Spot Gold", "Registration"}},
        {6, {"Spot Gold"}},
        {9, {"Deep", "Unused"}},  // each rank group keeps the names' descending order
        {11, {"Lab Sky", "Unused"}},
        {12, {"None", "Fade", "Lab Sky"}},
    };
    // Sorting by 0 and then 2 before each key gives every case the same starting order, because
    // rows that rank equal under a key keep the order the sort before left.
    for (const Case& c : cases) {
        SortBy(tree, 0);
        SortBy(tree, 2);
        SortBy(tree, c.key);
        const std::vector<std::string> rows = Rows(tree);
        // Guards the slice below so it never reads past the end of a shorter list.
        ASSERT_GE(rows.size(), c.first.size());
        EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + static_cast<long>(c.first.size())),
                  c.first)
            << "key " << c.key;
    }
    // Key 8: swatches without a type first, each group in name order.
    SortBy(tree, 8);
    // Fade has no type, so key 8 puts it first.
    EXPECT_EQ(Rows(tree).front(), "Fade");
    // The order after key 8 is kept to show that keys 13 and -1 change nothing.
    const std::vector<std::string> before = Rows(tree);
    SortBy(tree, 13);
    SortBy(tree, -1);
    EXPECT_EQ(Rows(tree), before);
    // Used swatches come first on the source side under either name order.
    SortBy(kSorlinSourceTreeWidgetID, 2);
    // Under the descending name key the used swatches lead in descending order: Teal, Red, Deep,
    // Blue.
    EXPECT_EQ(Rows(kSorlinSourceTreeWidgetID).front(), "Teal");
}

TEST_F(SorlinDialogTest, EachKeyOrdersTheWholeListOnBothSides) {
    db_ = Open(kFixture);
    ASSERT_NE(db_, nullptr);
    OpenDialog();
    // Every row's place, as a refresh sorts (2, then the key): equal ranks keep the order the sort
    // before left them, and the source side puts used swatches first under either name order.
    struct Case {
        // Each case names the side, the sort key and every row, joined with ", ".
        WidgetID tree;
        int32 key;
        const char* rows;
    } cases[] = {
        {kSorlinSourceTreeWidgetID, 1,
         "Blue, Deep, Red, Teal, Black, Fade, Lab Sky, None, Pale Red, Paper, Registration, Spot Gold, "
         "Unused"},
        {kSorlinSourceTreeWidgetID, 2,
         "Teal, Red, Deep, Blue, Unused, Spot Gold, Registration, Paper, Pale Red, None, Lab Sky, Fade, "
         "Black"},
        {kSorlinSourceTreeWidgetID, 3,
         "Teal, Red, Deep, Blue, Unused, Spot Gold, Registration, Paper, Pale Red, None, Lab Sky, Fade, "
         "Black"},
        {kSorlinSourceTreeWidgetID, 6,
         "Spot Gold, Teal, Red, Deep, Blue, Unused, Paper, Pale Red, Lab Sky, Black, Registration, None, "
         "Fade"},
        {kSorlinSourceTreeWidgetID, 7,
         "Teal, Red, Deep, Blue, Unused, Paper, Pale Red, Lab Sky, Black, Spot Gold, Registration, None, "
         "Fade"},
        {kSorlinSourceTreeWidgetID, 8,
         "Fade, None, Registration, Blue, Deep, Red, Teal, Black, Lab Sky, Pale Red, Paper, Unused, Spot "
         "Gold"},
        {kSorlinSourceTreeWidgetID, 9,
         "Deep, Teal, Red, Blue, Unused, Spot Gold, Registration, Paper, Pale Red, Black, Lab Sky, None, "
         "Fade"},
        {kSorlinSourceTreeWidgetID, 10,
         "Teal, Red, Blue, Unused, Spot Gold, Registration, Paper, Pale Red, Black, Lab Sky, Deep, None, "
         "Fade"},
        {kSorlinSourceTreeWidgetID, 11,
         "Lab Sky, Teal, Red, Blue, Unused, Spot Gold, Registration, Paper, Pale Red, Black, Deep, None, "
         "Fade"},
        {kSorlinSourceTreeWidgetID, 12,
         "None, Fade, Lab Sky, Teal, Red, Blue, Unused, Spot Gold, Registration, Paper, Pale Red, Black, "
         "Deep"},
        {kSorlinReplacementTreeWidgetID, 1,
         "Black, Blue, Deep, Fade, Lab Sky, None, Pale Red, Paper, Red, Registration, Spot Gold, Teal, "
         "Unused"},
        {kSorlinReplacementTreeWidgetID, 2,
         "Unused, Teal, Spot Gold, Registration, Red, Paper, Pale Red, None, Lab Sky, Fade, Deep, Blue, "
         "Black"},
        {kSorlinReplacementTreeWidgetID, 3,
         "Teal, Red, Deep, Blue, Unused, Spot Gold, Registration, Paper, Pale Red, None, Lab Sky, Fade, "
         "Black"},
        {kSorlinReplacementTreeWidgetID, 6,
         "Spot Gold, Unused, Teal, Red, Paper, Pale Red, Lab Sky, Deep, Blue, Black, Registration, None, "
         "Fade"},
        {kSorlinReplacementTreeWidgetID, 7,
         "Unused, Teal, Red, Paper, Pale Red, Lab Sky, Deep, Blue, Black, Spot Gold, Registration, None, "
         "Fade"},
        {kSorlinReplacementTreeWidgetID, 8,
         "Fade, None, Registration, Black, Blue, Deep, Lab Sky, Pale Red, Paper, Red, Teal, Unused, Spot "
         "Gold"},
        {kSorlinReplacementTreeWidgetID, 9,
         "Deep, Unused, Teal, Spot Gold, Registration, Red, Paper, Pale Red, Blue, Black, Lab Sky, None, "
         "Fade"},
        {kSorlinReplacementTreeWidgetID, 10,
         "Unused, Teal, Spot Gold, Registration, Red, Paper, Pale Red, Blue, Black, Lab Sky, Deep, None, "
         "Fade"},
        {kSorlinReplacementTreeWidgetID, 11,
         "Lab Sky, Unused, Teal, Spot Gold, Registration, Red, Paper, Pale Red, Blue, Black, Deep, None, "
         "Fade"},
        {kSorlinReplacementTreeWidgetID, 12,
         "None, Fade, Lab Sky, Unused, Teal, Spot Gold, Registration, Red, Paper, Pale Red, Blue, Black, "
         "Deep"},
    };
    // The same 0-then-2 reset as the first-rows test; for key 1 on the source side the used four
    // come out ascending (Blue, Deep, Red, Teal) before the rest, also ascending.
    for (const Case& c : cases) {
        SortBy(c.tree, 0);
        SortBy(c.tree, 2);
        SortBy(c.tree, c.key);
        std::string rows;
        // Joins the names with ", " so a whole list compares as one string and a failure prints
        // it.
        for (const std::string& row : Rows(c.tree)) rows += (rows.empty() ? "" : ", ") + row;
        EXPECT_EQ(rows, c.rows) << "key " << c.key << (c.tree == kSorlinSourceTreeWidgetID ? " source" : "");
    }
}

TEST_F(SorlinDialogTest, SelectionsEnableTheButtonsAndChangeAllReplaces) {
    db_ = Open(kFixture);
    ASSERT_NE(db_, nullptr);
    OpenDialog();
    // A source selection alone enables Find; Change All also needs a replacement.
    Select(kSorlinSourceTreeWidgetID, "Teal");
    EXPECT_TRUE(Enabled(kSorlinFindButtonWidgetID));
    EXPECT_FALSE(Enabled(kSorlinChangeAllButtonWidgetID));
    // The usage text starts with the swatch name, then one line per use; Teal colours the one
    // story.
    EXPECT_NE(Text(kSorlinSourceUsageWidgetID).find("Teal\nUsed in Text 1\n"), std::string::npos)
        << Text(kSorlinSourceUsageWidgetID);
    InterfacePtr<IStringData> mode(Widget(kSorlinSourceInfoWidgetID), IID_ISORLINMODEDATA);
    // The mode string shows Teal's fixture values 100, 0, 50, 0 as C, M, Y and K.
    EXPECT_EQ(mode->GetString().GetUTF8String(), "CMYK   C:100  M:0  Y:50  K:0");

    Select(kSorlinReplacementTreeWidgetID, "Blue");
    EXPECT_TRUE(Enabled(kSorlinChangeAllButtonWidgetID));
    // Change needs a found use, so it stays disabled until Find has run.
    EXPECT_FALSE(Enabled(kSorlinChangeButtonWidgetID));  // nothing found yet

    Click(kSorlinFindButtonWidgetID);
    // After a find the button offers the next use.
    EXPECT_EQ(Text(kSorlinFindButtonWidgetID), "Find Next");
    EXPECT_TRUE(Enabled(kSorlinChangeButtonWidgetID));

    // Two source swatches: both chips, no description.
    Select(kSorlinSourceTreeWidgetID, "Red", true);
    InterfacePtr<IUIDListData> chips(Widget(kSorlinSourceChipsWidgetID), UseDefaultIID());
    // The chip strip holds one UID per selected source swatch.
    EXPECT_EQ(chips->GetRef().Length(), 2);
    InterfacePtr<IStringData> name(Widget(kSorlinSourceInfoWidgetID), IID_ISORLINNAMEDATA);
    // With more than one source swatch the description's name stays empty.
    EXPECT_TRUE(name->GetString().IsEmpty());
    EXPECT_EQ(Text(kSorlinFindButtonWidgetID), "Find First");  // a new source selection starts again

    // Change All replaces Teal and Red by Blue; Red is checked only in page items, as the tint
    // Pale Red and Fade's stop still name it in the fixture.
    Click(kSorlinChangeAllButtonWidgetID);
    InterfacePtr<ISorlinSwatchUtils> utils = Utils();
    EXPECT_FALSE(utils->IsUsed(UIDRef(db_, Swatch(db_, "Teal"))));
    EXPECT_FALSE(utils->IsUsedInPageItems(UIDRef(db_, Swatch(db_, "Red"))));
    EXPECT_TRUE(utils->IsUsedInPageItems(UIDRef(db_, Swatch(db_, "Blue"))));
    // The lists were read again: Teal is no longer among the used swatches on the left.
    const std::vector<std::string> source = Rows(kSorlinSourceTreeWidgetID);
    // Red, Blue and Deep now lead, and Teal has left the used swatches at the head of the list.
    EXPECT_EQ(std::vector<std::string>(source.begin(), source.begin() + 3),
              (std::vector<std::string>{"Red", "Blue", "Deep"}));
}

TEST_F(SorlinDialogTest, AltOnABoxOrAButtonSetsThePatternAndDoneStoresTheBoxes) {
    db_ = Open(kFixture);
    ASSERT_NE(db_, nullptr);
    OpenDialog();
    // The option key is held only around the click, so the later clicks are plain ones.
    pagehost::action::SetHeldModifierKeys(kOptionModifier);
    // The option boxes have consecutive widget IDs starting at the redefine-style box; this
    // option-click is on the fourth.
    Click(WidgetID(kSorlinRedefineStyleWidgetID.Get() + 3));  // clears Stroke: only Stroke stays
    pagehost::action::SetHeldModifierKeys(kNoModifiers);
    std::string boxes;
    for (uint32 n = 0; n < 9; ++n)
        boxes += Info(WidgetID(kSorlinRedefineStyleWidgetID.Get() + n)).value == "on" ? '1' : '0';
    EXPECT_EQ(boxes, "000100000");

    pagehost::action::SetHeldModifierKeys(kOptionModifier);
    // An option-click on the Show Info button also resets the boxes: the fourth one is expected
    // off afterwards.
    Click(kSorlinShowInfoButtonWidgetID);
    pagehost::action::SetHeldModifierKeys(kNoModifiers);
    EXPECT_EQ(Info(WidgetID(kSorlinRedefineStyleWidgetID.Get() + 3)).value, "off");
    // The information area opened as the button's action.
    EXPECT_TRUE(Info(kSorlinInfoPanelWidgetID).visible);
    EXPECT_EQ(Text(kSorlinShowInfoButtonWidgetID), "Hide Info");
    InterfacePtr<IControlView> view(dialog_, UseDefaultIID());
    // With the information area open the dialog is 570 tall and the options panel starts at 500.
    EXPECT_EQ(view->GetFrame().Height().GetValue(), 570);
    EXPECT_EQ(Info(kSorlinOptionsPanelWidgetID).frame.Top().GetValue(), 500);

    Click(WidgetID(kSorlinRedefineStyleWidgetID.Get() + 1));  // Tints on
    // OK stores the boxes in the workspace prefs: the first box (redefine style) off, the second
    // (tints) on, the fourth (stroke) off.
    Click(kOKButtonWidgetID);
    InterfacePtr<ISorlinPrefs> prefs(Workspace(), UseDefaultIID());
    EXPECT_FALSE(prefs->GetRedefineStyle());
    EXPECT_TRUE(prefs->GetReplaceInTints());
    EXPECT_FALSE(prefs->GetReplaceInStroke());
}

TEST_F(SorlinDialogTest, TheMultiSwatchStripDrawsEightCellsAndTheMarkForNine) {
    db_ = Open(kFixture);
    ASSERT_NE(db_, nullptr);
    OpenDialog();
    // The chips are set directly rather than by selecting, so nine UIDs can be shown at once.
    InterfacePtr<IUIDListData> chips(Widget(kSorlinSourceChipsWidgetID), UseDefaultIID());
    UIDList nine(db_);
    for (const char* name :
         {"Red", "Blue", "Spot Gold", "Deep", "Lab Sky", "Teal", "Unused", "Pale Red", "Fade"})
        nine.Append(Swatch(db_, name));
    chips->Set(nine);
    const std::string drawn = Recording(Widget(kSorlinSourceChipsWidgetID));
    // The eighth cell starts at 227.375 and is 32.625 wide, ending at 260, where a ninth cell
    // would begin.
    EXPECT_NE(drawn.find("227.375 -1 32.625 31 rectfill"), std::string::npos) << drawn;  // the eighth cell
    EXPECT_EQ(drawn.find("260 -1"), std::string::npos);                                  // no ninth
    // Instead of a ninth cell, an 11 by 11 ground is drawn for the mark.
    EXPECT_NE(drawn.find("248 14 11 11 rectfill"), std::string::npos) << drawn;          // the mark's ground
}

TEST_F(SorlinDialogTest, RowsShowTheSwatchesTypeModeAndItalicNamesOfUnusedSources) {
    db_ = Open(kFixture);
    ASSERT_NE(db_, nullptr);
    OpenDialog();
    // Rows are widgets that the tree manager builds for the nodes in view.
    InterfacePtr<ITreeViewMgr> rows(Widget(kSorlinReplacementTreeWidgetID), UseDefaultIID());
    struct Case {
        int32 key;  // sorted by it first, so that the row is in view
        const char* swatch;
        bool typeShown;
        uint32 type;
        bool modeShown;
        uint32 mode;
    } cases[] = {
        {12, "Fade", false, 0, false, 0},          {12, "Lab Sky", true, 270, true, 275},
        {12, "Registration", false, 0, true, 267}, {6, "Spot Gold", true, 269, true, 267},
        {9, "Deep", true, 270, true, 266},
    };
    for (const Case& c : cases) {
        SortBy(kSorlinReplacementTreeWidgetID, c.key);
        // ChangeRoot rebuilds the row widgets after the sort, so the row being looked up exists.
        rows->ChangeRoot();
        // A null row means the swatch's node has no widget in view.
        IControlView* row = rows->QueryWidgetFromNode(SorlinNodeID::Create(Swatch(db_, c.swatch)));
        ASSERT_NE(row, nullptr) << c.swatch;
        InterfacePtr<IPanelControlData> widgets(row, UseDefaultIID());
        IControlView* type = widgets->FindWidget(kSorlinRowTypeIconWidgetID);
        IControlView* mode = widgets->FindWidget(kSorlinRowModeIconWidgetID);
        // Fade shows neither icon and Registration only the mode icon; the others are compared by
        // resource ID.
        EXPECT_EQ(type->IsVisible() != kFalse, c.typeShown) << c.swatch;
        if (c.typeShown) {
            EXPECT_EQ(type->GetRsrcID().Get(), c.type) << c.swatch;
        }
        EXPECT_EQ(mode->IsVisible() != kFalse, c.modeShown) << c.swatch;
        if (c.modeShown) {
            EXPECT_EQ(mode->GetRsrcID().Get(), c.mode) << c.swatch;
        }
        InterfacePtr<IUIDData> chip(widgets->FindWidget(kSorlinRowChipWidgetID), UseDefaultIID());
        // Each row's chip holds the UID of that row's swatch.
        EXPECT_EQ(chip->GetItem(), Swatch(db_, c.swatch));
    }
    // The source side names swatches the scan found no use of in italics.
    InterfacePtr<ITreeViewMgr> source(Widget(kSorlinSourceTreeWidgetID), UseDefaultIID());
    // Red is used and Black is not, so the two rows' name fonts must differ; the expected IDs are
    // compared as given.
    for (const auto& named : std::vector<std::pair<const char*, int32>>{{"Red", 0x107}, {"Black", 0x10C}}) {
        IControlView* row = source->QueryWidgetFromNode(SorlinNodeID::Create(Swatch(db_, named.first)));
        ASSERT_NE(row, nullptr) << named.first;
        InterfacePtr<IPanelControlData> widgets(row, UseDefaultIID());
        InterfacePtr<IUIFontSpec> font(widgets->FindWidget(kSorlinRowNameWidgetID), UseDefaultIID());
        EXPECT_EQ(font->GetFontID(), named.second) << named.first;
    }
}

TEST_F(SorlinDialogTest, WithoutADocumentChangeAllWaitsForRedefineStyle) {
    // No document is open, so db_ is the workspace's database and the swatches come from the
    // workspace swatch list.
    db_ = ::GetDataBase(Workspace().get());
    OpenDialog();
    // Without a document there is nothing to report on.
    EXPECT_FALSE(Enabled(kSorlinReportButtonWidgetID));
    InterfacePtr<ISwatchList> swatches(Workspace(), UseDefaultIID());
    const auto select = [&](WidgetID tree, const char* name) {
        InterfacePtr<ITreeViewController> controller(Widget(tree), UseDefaultIID());
        // Swatches are looked up by name in the workspace list, with the name marked not to be
        // translated.
        const UID uid = swatches->FindSwatch(PMString(name, PMString::kNoTranslate)).GetUID();
        controller->ClickSelection(SorlinNodeID::Create(uid), kFalse, kFalse);
    };
    select(kSorlinSourceTreeWidgetID, "Black");
    select(kSorlinReplacementTreeWidgetID, "Paper");
    // Find stays disabled with no document, but Change All works on the workspace swatches while
    // redefine style is on.
    EXPECT_FALSE(Enabled(kSorlinFindButtonWidgetID));
    EXPECT_TRUE(Enabled(kSorlinChangeAllButtonWidgetID));
    // Clearing redefine style disables Change All; selecting it again reads the lists again and
    // enables it.
    Click(kSorlinRedefineStyleWidgetID);  // cleared
    EXPECT_FALSE(Enabled(kSorlinChangeAllButtonWidgetID));
    Click(kSorlinRedefineStyleWidgetID);  // selected again: the lists are read again
    EXPECT_TRUE(Enabled(kSorlinChangeAllButtonWidgetID));
}

TEST_F(SorlinDialogTest, TheInfoDialogDescribesItsSwatchAndWalksItsUses) {
    db_ = Open(kFixture);
    ASSERT_NE(db_, nullptr);
    // The info dialog is modeless and shows whatever swatch its IUIDData holds.
    IDialog* info = SorlinShell::CreateDialog(kSorlinInfoDialogRsrcID, IDialog::kModeless);
    ASSERT_NE(info, nullptr);
    InterfacePtr<IUIDData> shown(info, UseDefaultIID());
    // The swatch is set before Open, so the dialog opens on Fade.
    shown->Set(db_, Swatch(db_, "Fade"));
    info->Open();
    const auto text = [&](PMIID iid) {
        InterfacePtr<IStringData> data(pagehost::ui::FindWidgetBoss(info, kSorlinInfoTextWidgetID), iid);
        return data ? data->GetString().GetUTF8String() : "<none>";
    };
    EXPECT_EQ(text(IID_ISORLINNAMEDATA), "Fade");
    // The gradient's type is "Linear" and it has no colour mode, so the mode string is empty.
    EXPECT_EQ(text(IID_ISORLINTYPEDATA), "Linear");
    EXPECT_EQ(text(IID_ISORLINMODEDATA), "");

    shown->Set(db_, Swatch(db_, "Red"));
    // ShowInDialog switches an already open dialog to Red: type "Process", its CMYK values, one
    // chip.
    SorlinShell::ShowInDialog(info, shown->GetRef(), host_->Session()->GetActiveContext());
    EXPECT_EQ(text(IID_ISORLINTYPEDATA), "Process");
    EXPECT_EQ(text(IID_ISORLINMODEDATA), "CMYK   C:0  M:100  Y:100  K:0");
    InterfacePtr<IUIDListData> chips(pagehost::ui::FindWidgetBoss(info, kSorlinInfoChipsWidgetID),
                                     UseDefaultIID());
    EXPECT_EQ(chips->GetRef().Length(), 1);

    // The find position is shared through SorlinShell, so the test sets it and reads it after Find
    // Next.
    InterfacePtr<IIntData> position(SorlinShell::QueryFindPosition());
    position->Set(0);
    std::string error;
    ASSERT_TRUE(
        pagehost::ui::ClickWidget(pagehost::ui::FindWidgetBoss(info, kSorlinFindNextColorWidgetID), error))
        << error;
    // Red fills a frame, so Find Next moves the position off 0.
    EXPECT_NE(position->Get(), 0);  // Red fills the frame

    // A swatch that is gone: nothing happens.
    shown->Set(db_, UID(0xFFFFF));
    position->Set(7);
    ASSERT_TRUE(
        pagehost::ui::ClickWidget(pagehost::ui::FindWidgetBoss(info, kSorlinFindNextColorWidgetID), error));
    EXPECT_EQ(position->Get(), 7);
    // OK closes the modeless dialog.
    ASSERT_TRUE(pagehost::ui::ClickWidget(pagehost::ui::FindWidgetBoss(info, kOKButtonWidgetID), error));
    EXPECT_FALSE(info->IsOpen());
}

TEST_F(SorlinDialogTest, TheInfoDialogLeavesADocumentThatCloses) {
    IDataBase* first = Open(kFixture);
    // The second document opened is the front one, and the dialog is set to its Red.
    db_ = Open(kFixture);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(db_, nullptr);
    IDialog* info = SorlinShell::CreateDialog(kSorlinInfoDialogRsrcID, IDialog::kModeless);
    ASSERT_NE(info, nullptr);
    InterfacePtr<IUIDData> shown(info, UseDefaultIID());
    shown->Set(db_, Swatch(db_, "Red"));
    info->Open();
    InterfacePtr<IIntData> position(SorlinShell::QueryFindPosition());
    // A nonzero position shows the reset when the document closes.
    position->Set(2);

    // The front document closes: the dialog shows the current swatch of the one now in front, and
    // the next find starts again.
    pagehost::document::CloseDocument(db_);
    // db_ follows the document still open, so later helpers use a live database.
    db_ = first;
    EXPECT_EQ(shown->GetRef(), SorlinShell::CurrentSwatch(host_->Session()->GetActiveContext()));
    EXPECT_EQ(shown->GetRef().GetDataBase(), first);
    // The position went back from 2 to 0, so the next find starts from the beginning.
    EXPECT_EQ(position->Get(), 0);
    InterfacePtr<IUIDListData> chips(pagehost::ui::FindWidgetBoss(info, kSorlinInfoChipsWidgetID),
                                     UseDefaultIID());
    EXPECT_EQ(chips->GetRef().GetDataBase(), first);

    // The last one closes: the session workspace's current swatch.
    pagehost::document::CloseDocument(first);
    // No document is left; the dialog falls back to the session workspace's current swatch.
    db_ = nullptr;
    EXPECT_EQ(shown->GetRef(), SorlinShell::CurrentSwatch(host_->Session()->GetActiveContext()));
    EXPECT_NE(shown->GetRef().GetDataBase(), first);
    std::string error;
    // Find Next and OK still work with no document open.
    ASSERT_TRUE(
        pagehost::ui::ClickWidget(pagehost::ui::FindWidgetBoss(info, kSorlinFindNextColorWidgetID), error))
        << error;
    ASSERT_TRUE(pagehost::ui::ClickWidget(pagehost::ui::FindWidgetBoss(info, kOKButtonWidgetID), error));
}

TEST_F(SorlinDialogTest, TheInfoTextDrawsTypeAndModeRowsOnlyWithText) {
    db_ = Open(kFixture);
    ASSERT_NE(db_, nullptr);
    OpenDialog();
    IPMUnknown* info = Widget(kSorlinSourceInfoWidgetID);
    // Writes one of the three strings the info widget draws, chosen by interface ID.
    const auto set = [&](PMIID iid, const char* text) {
        InterfacePtr<IStringData> data(info, iid);
        data->Set(PMString(text, PMString::kNoTranslate));
    };
    set(IID_ISORLINNAMEDATA, "Red");
    set(IID_ISORLINTYPEDATA, "");
    set(IID_ISORLINMODEDATA, "RGB   R:255  G:0  B:0");
    const std::string drawn = Recording(info);
    EXPECT_NE(drawn.find("(Name: ) show"), std::string::npos) << drawn;
    EXPECT_NE(drawn.find("(Red) show"), std::string::npos) << drawn;
    // The type row is not drawn at all when its text is empty, while the name and mode rows are.
    EXPECT_EQ(drawn.find("(Type: )"), std::string::npos) << drawn;
    EXPECT_NE(drawn.find("(Mode: ) show"), std::string::npos) << drawn;
    // The white ground is 260 by 50 at the widget's origin.
    EXPECT_NE(drawn.find("0 0 260 50 rectfill"), std::string::npos) << drawn;  // the white ground
}

// The same fixture under its own suite name for the report dialog tests.
class SorlinReportDialogTest : public SorlinDialogTest {};

TEST_F(SorlinReportDialogTest, BothTitlesClearedWarnsAndStoresCancelStoresNothing) {
    db_ = Open(kFixture);
    ASSERT_NE(db_, nullptr);
    OpenDialog();
    InterfacePtr<ISorlinCreateReportData> options(Workspace(), UseDefaultIID());
    // Cancel: nothing stored.
    pagehost::ui::SetModalRunner([&](IDialog* report) {
        std::string error;
        pagehost::ui::SetWidgetValue(pagehost::ui::FindWidgetBoss(report, kSorlinListPagesWidgetID), "off",
                                     error);
        pagehost::ui::PressDialogButton(report, false);
    });
    Click(kSorlinReportButtonWidgetID);
    // List Pages stays on as before.
    EXPECT_TRUE(options->GetListPages());

    // Both titles cleared: the groups grey out, the warning shows, the boxes are stored.
    bool greyed = false;
    // Clicks List Used and clears the index-layer and separate-document boxes, then presses OK.
    pagehost::ui::SetModalRunner([&](IDialog* report) {
        std::string error;
        EXPECT_TRUE(
            pagehost::ui::ClickWidget(pagehost::ui::FindWidgetBoss(report, kSorlinListUsedWidgetID), error))
            << error;
        pagehost::ui::SetWidgetValue(pagehost::ui::FindWidgetBoss(report, kSorlinIndexLayerWidgetID), "off",
                                     error);
        pagehost::ui::SetWidgetValue(pagehost::ui::FindWidgetBoss(report, kSorlinSeparateDocWidgetID), "off",
                                     error);
        pagehost::ui::WidgetInfo layer, group;
        pagehost::ui::DescribeWidget(pagehost::ui::FindWidgetBoss(report, kSorlinIndexLayerPanelWidgetID),
                                     layer);
        pagehost::ui::DescribeWidget(pagehost::ui::FindWidgetBoss(report, kSorlinSeparateDocGroupWidgetID),
                                     group);
        // Both groups must be disabled once their title boxes are off.
        greyed = !layer.enabled && !group.enabled;
        pagehost::ui::PressDialogButton(report, true);
    });
    // The log is cleared so that only this report's alert is counted.
    pagehost::alert::ClearAlertLog();
    Click(kSorlinReportButtonWidgetID);
    EXPECT_TRUE(greyed);
    ASSERT_EQ(pagehost::alert::AlertLog().size(), 1u);
    EXPECT_EQ(pagehost::alert::AlertLog()[0].text,
              "No report options were selected. You need to choose at least one option to get the report.");
    EXPECT_FALSE(options->GetIndexLayer());
    EXPECT_FALSE(options->GetSeparateDocument());
    // The click on List Used is expected to leave List All off.
    EXPECT_FALSE(options->GetListAll());

    // The next opening shows them as stored.
    pagehost::ui::WidgetInfo layerBox, used;
    // The next opening only reads the boxes back and cancels.
    pagehost::ui::SetModalRunner([&](IDialog* report) {
        pagehost::ui::DescribeWidget(pagehost::ui::FindWidgetBoss(report, kSorlinIndexLayerWidgetID),
                                     layerBox);
        pagehost::ui::DescribeWidget(pagehost::ui::FindWidgetBoss(report, kSorlinListUsedWidgetID), used);
        pagehost::ui::PressDialogButton(report, false);
    });
    Click(kSorlinReportButtonWidgetID);
    EXPECT_EQ(layerBox.value, "off");
    EXPECT_EQ(used.value, "on");
}

TEST_F(SorlinReportDialogTest, BothReportsRunAndTheDialogFillsItselfFromTheReport) {
    db_ = Open(kFixture);
    ASSERT_NE(db_, nullptr);
    OpenDialog();
    // Every option on (the defaults): the layer report, then the global one.
    pagehost::ui::SetModalRunner([&](IDialog* report) { pagehost::ui::PressDialogButton(report, true); });
    Click(kSorlinReportButtonWidgetID);
    InterfacePtr<ILayoutUIUtils> layout(UtilsBoss::QueryUtils<ILayoutUIUtils>());
    IDocument* front = layout->GetFrontDocument();
    ASSERT_NE(front, nullptr);
    IDataBase* report = ::GetDataBase(front);
    // The front document is now the report, not the fixture.
    EXPECT_NE(report, db_);
    // Reading the lists again resets the find, so the label is back to "Find First".
    EXPECT_EQ(Text(kSorlinFindButtonWidgetID), "Find First");
    // The lists were read again, from the report document's swatches.
    InterfacePtr<ISorlinSwatchList> list(Widget(kSorlinReplacementTreeWidgetID), UseDefaultIID());
    // The report's swatch list is read from its workspace, to compare with the dialog's
    // replacement list.
    InterfacePtr<ISwatchList> swatches(InstantiateAs<ISwatchList>(report, front->GetDocWorkSpace().GetUID(),
                                                                  PMIID(ISwatchList::kDefaultIID)));
    ASSERT_TRUE(list && swatches);
    // Same count and the same first swatch show the list now comes from the report document.
    EXPECT_EQ(list->Length(), swatches->CountSwatches());
    EXPECT_EQ(list->GetNth(0), swatches->GetNthSwatch(0));
}

}  // namespace
}  // namespace sorlin_test
