// Panels that resize within their limits with their widgets bound to the panel's edges, panel
// show actions the host performs, nudge buttons, tree rows that expand and collapse, the list
// refill switch and the keyboard focus, with the UI probe plug-in loaded.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "ActionServices.h"
#include "DialogAnswers.h"
#include "EventDelivery.h"
#include "HostRuntime.h"
#include "HostFixture.h"
#include "IActionManager.h"
#include "IApplication.h"
#include "IControlView.h"
#include "IDialogMgr.h"
#include "IEventHandler.h"
#include "IKeyboardFocus.h"
#include "IListRefill.h"
#include "IPanelControlData.h"
#include "IPanelMgr.h"
#include "ISession.h"
#include "IStringListControlData.h"
#include "ISubject.h"
#include "ITextControlData.h"
#include "ITreeViewMgr.h"
#include "IWidgetParent.h"
#include "InterfacePtr.h"
#include "MessageRecorder.h"
#include "WidgetTree.h"
#include "ui/UIInternal.h"

namespace {

using ui_test::Message;
using ui_test::Recorder;

class UIPanelsTest : public HostFixture {
protected:
    void SetUp() override { StartHost("uipanels", "fixture_ui_probe"); }

    // The probe panel that holds the resizable widgets, the nudge button and its field, and the
    // refill list.
    static IPMUnknown* Sizes() { return pagehost::ui::FindPanel("Probe Sizes"); }
    static IPMUnknown* Widget(IPMUnknown* root, const std::string& name) {
        return pagehost::ui::FindWidgetByName(root, name);
    }
    static PMRect Frame(IPMUnknown* widget) {
        InterfacePtr<IControlView> view(widget, IID_ICONTROLVIEW);
        return view ? view->GetFrame() : PMRect(-1, -1, -1, -1);
    }
    static std::string Text(IPMUnknown* widget) {
        InterfacePtr<ITextControlData> text(widget, IID_ITEXTCONTROLDATA);
        return text ? text->GetString().GetUTF8String() : "<none>";
    }
    /// The probe's dialog `view`, made modeless and not opened yet; null when it cannot be made.
    static IDialog* OpenDialog(RsrcID view) {
        InterfacePtr<IApplication> app(GetExecutionContextSession()->QueryApplication());
        InterfacePtr<IDialogMgr> mgr(app, UseDefaultIID());
        return mgr->CreateNewDialog(RsrcSpec(app->GetUILocale(), PluginID(0x7C0000), kViewRsrcType, view),
                                    IDialog::kModeless);
    }
    // Opens the probe's view 102, the dialog with the check-box tree; when it cannot be made, null
    // is returned and nothing is opened.
    static IDialog* OpenBrowser() {
        InterfacePtr<IApplication> app(GetExecutionContextSession()->QueryApplication());
        InterfacePtr<IDialogMgr> mgr(app, UseDefaultIID());
        IDialog* dialog = mgr->CreateNewDialog(
            RsrcSpec(app->GetUILocale(), PluginID(0x7C0000), kViewRsrcType, RsrcID(102)), IDialog::kModeless);
        if (dialog) dialog->Open();
        return dialog;
    }
};

TEST_F(UIPanelsTest, ResizeClampsToThePanelsLimitsAndWidgetsFollowTheirBindings) {
    IPMUnknown* panel = Sizes();
    ASSERT_NE(panel, nullptr);
    // w and h are the size asked for; takenW and takenH are what ResizePanel must report after
    // clamping to the limits.
    struct Case {
        double w, h;  // proposed
        double takenW, takenH;
    };
    // Limits 150..400 wide, 100..300 high.
    const std::vector<Case> cases = {
        {300, 200, 300, 200}, {100, 1000, 150, 300}, {500, 50, 400, 100}, {200, 150, 200, 150}};
    // The cases run in sequence on one panel, and each expected frame depends only on the size
    // taken, so the loop also checks that successive resizes do not drift.
    for (const Case& c : cases) {
        PMPoint taken;
        ASSERT_TRUE(pagehost::ui::ResizePanel(panel, PMPoint(c.w, c.h), taken));
        EXPECT_EQ(taken, PMPoint(c.takenW, c.takenH)) << c.w << "x" << c.h;
        // Changes from 200x150; for the 100x1000 case dw = -50 and dh = 150, so the four-sided
        // widget's frame becomes (5, 5, 145, 260).
        const double dw = c.takenW - 200;
        const double dh = c.takenH - 150;
        // Bound to all four sides: stretches both ways.
        EXPECT_EQ(Frame(Widget(panel, "0x7C0161")), PMRect(5, 5, 195 + dw, 110 + dh));
        // Bottom only: moves down, keeps its size and its left edge.
        EXPECT_EQ(Frame(Widget(panel, "0x7C0162")), PMRect(5, 115 + dh, 60, 135 + dh));
        // Right and bottom: moves with the corner.
        EXPECT_EQ(Frame(Widget(panel, "0x7C0164")), PMRect(120 + dw, 115 + dh, 195 + dw, 135 + dh));
        // A bottom row stretching right passes its own change on to its label.
        EXPECT_EQ(Frame(Widget(panel, "0x7C0166")), PMRect(0, 138 + dh, 200 + dw, 150 + dh));
        // The label's top stays 0 and its bottom 12 whatever dh is, so its frame is in its row's
        // coordinates and only its width follows the row.
        EXPECT_EQ(Frame(Widget(panel, "0x7C0165")), PMRect(5, 0, 195 + dw, 12));
    }
}

// Asks the panel manager which panel action 0x7C0024 shows, then checks that the action is checked
// exactly while that panel is shown.
TEST_F(UIPanelsTest, HostPerformsAPanelShowActionAndChecksItWhileThePanelIsShown) {
    InterfacePtr<IActionManager> actions(pagehost::action::QueryActionManager());
    InterfacePtr<IApplication> app(GetExecutionContextSession()->QueryApplication());
    InterfacePtr<IPanelMgr> panels(app, UseDefaultIID());
    ASSERT_TRUE(actions && panels);
    const ActionID show(0x7C0024);
    EXPECT_EQ(panels->GetPanelForAction(show), WidgetID(0x7C0160));
    // Before the panel is shown, the action is enabled but not checked.
    EXPECT_EQ(pagehost::action::ActionState(show, nullptr), kEnabledAction);
    actions->PerformAction(nullptr, show, kInvalidMousePoint, nullptr);
    EXPECT_TRUE(panels->IsPanelWithWidgetIDShown(WidgetID(0x7C0160)));
    EXPECT_EQ(pagehost::action::ActionState(show, nullptr), kEnabledAndChecked);
    // Performing it again keeps the panel shown.
    actions->PerformAction(nullptr, show, kInvalidMousePoint, nullptr);
    EXPECT_TRUE(panels->IsPanelWithWidgetIDShown(WidgetID(0x7C0160)));
    // Hiding the panel through the manager, not through the action, also clears the check.
    panels->HidePanelByWidgetID(WidgetID(0x7C0160));
    EXPECT_EQ(pagehost::action::ActionState(show, nullptr), kEnabledAction);
    // A show action the plug-in's own component performs is left to it (and not checked by us).
    EXPECT_EQ(pagehost::action::ActionState(ActionID(0x7C0022), nullptr), kEnabledAction);
}

TEST_F(UIPanelsTest, NudgeButtonStepsItsFieldWithinRangeAndTellsBeforeAndAfter) {
    IPMUnknown* panel = Sizes();
    // The panel is shown first because a hidden panel's button refuses presses, as the end of this
    // test checks.
    ASSERT_TRUE(pagehost::ui::ShowPanel(WidgetID(0x7C0160), true));
    IPMUnknown* button = Widget(panel, "0x7C0163");
    IPMUnknown* field = Widget(panel, "0x7C0162");
    Recorder recorder;
    InterfacePtr<ISubject> buttonSubject(button, IID_ISUBJECT);
    InterfacePtr<ISubject> fieldSubject(field, IID_ISUBJECT);
    // One recorder hears both widgets, so the order of their messages across the two subjects is
    // checked.
    buttonSubject->AttachObserver(&recorder, IID_INUDGEBUTTONDATA);
    fieldSubject->AttachObserver(&recorder, IID_ITEXTCONTROLDATA);
    struct Case {
        bool up, large;
        const char* after;  // field 0..100, nudge 5, large 20, starting at 10
    };
    // Worked from 10: up by 5 gives 15; down by 20 would reach -5 and stops at 0; down again stays
    // at 0; the large steps up give 20, 40, 60 and 80, and the next gives 100; a small step up
    // from 100 stays at 100.
    const std::vector<Case> cases = {{true, false, "15"}, {false, true, "0"},  {false, false, "0"},
                                     {true, true, "20"},  {true, true, "40"},  {true, true, "60"},
                                     {true, true, "80"},  {true, true, "100"}, {true, false, "100"}};
    for (const Case& c : cases) {
        recorder.messages.clear();
        std::string error;
        ASSERT_TRUE(pagehost::ui::PressNudgeButton(button, c.up, c.large, error)) << error;
        EXPECT_EQ(Text(field), c.after);
        // The same three messages come even when the value is clamped and does not change, as in
        // the 0 to 0 and 100 to 100 cases: a button message, the field's change, then a second
        // button message.
        const std::vector<Message> expected = {{0x77A, 0x633}, {0x774, 0x603}, {0x77B, 0x633}};
        EXPECT_EQ(recorder.messages, expected) << c.after;
    }
    // Text that is no number is left alone; the observers still hear of the press.
    std::string error;
    // Its result is not checked; the next expectation shows the field holds "abc".
    pagehost::ui::TypeIntoWidget(field, "abc", error);
    recorder.messages.clear();
    ASSERT_TRUE(pagehost::ui::PressNudgeButton(button, true, false, error));
    EXPECT_EQ(Text(field), "abc");
    // No field message comes between the two button messages, since the field's text did not
    // change.
    EXPECT_EQ(recorder.messages, (std::vector<Message>{{0x77A, 0x633}, {0x77B, 0x633}}));
    buttonSubject->DetachObserver(&recorder, IID_INUDGEBUTTONDATA);
    fieldSubject->DetachObserver(&recorder, IID_ITEXTCONTROLDATA);
    // Hidden, the panel's button cannot be pressed; a widget that is no nudge button neither.
    pagehost::ui::ShowPanel(WidgetID(0x7C0160), false);
    // error is reused from above; only the return values are checked.
    EXPECT_FALSE(pagehost::ui::PressNudgeButton(button, true, false, error));
    EXPECT_FALSE(pagehost::ui::PressNudgeButton(field, true, false, error));
}

// Uses the probe's tree dialog: six rows, with All at the root and Fruits holding apple and pear,
// each row found by its own text.
TEST_F(UIPanelsTest, CollapsedRowsGoAndComeBackWhenExpanded) {
    IDialog* dialog = OpenBrowser();
    ASSERT_NE(dialog, nullptr);
    IPMUnknown* root = pagehost::ui::BossOf(dialog);
    InterfacePtr<ITreeViewMgr> tree(Widget(root, "0x7C0121"), IID_ITREEVIEWMGR);
    ASSERT_TRUE(tree);
    ASSERT_EQ(tree->GetNumRows(), 6);
    std::string error;
    // Any widget in the row collapses it: "Fruits" hides "apple" and "pear".
    ASSERT_TRUE(pagehost::ui::ExpandRow(Widget(root, "Fruits"), false, error)) << error;
    // Collapsing Fruits removes its two child rows, 6 - 2 = 4, and their widgets can no longer be
    // found by name.
    EXPECT_EQ(tree->GetNumRows(), 4);
    EXPECT_EQ(Widget(root, "apple"), nullptr);
    ASSERT_TRUE(pagehost::ui::ExpandRow(Widget(root, "Fruits"), true, error)) << error;
    EXPECT_EQ(tree->GetNumRows(), 6);
    EXPECT_NE(Widget(root, "pear"), nullptr);
    // Collapsing the root leaves its row alone.
    ASSERT_TRUE(pagehost::ui::ExpandRow(Widget(root, "All"), false, error));
    EXPECT_EQ(tree->GetNumRows(), 1);
    // 0x7C0122 lies outside the tree's rows, so ExpandRow fails and reports why.
    EXPECT_FALSE(pagehost::ui::ExpandRow(Widget(root, "0x7C0122"), true, error));
    EXPECT_EQ(error, "the widget is in no tree row");
    dialog->Close();
    pagehost::ui::CollectClosedDialogs();
}

TEST_F(UIPanelsTest, RefillRedrawsTheListOnceAndFocusGoesToWidgetsThatTakeIt) {
    IPMUnknown* panel = Sizes();
    IPMUnknown* list = Widget(panel, "0x7C0161");
    InterfacePtr<IListRefill> refill(list, IID_ILISTREFILL);
    InterfacePtr<IStringListControlData> entries(list, IID_ILISTBOXSTRINGLISTDATA);
    ASSERT_TRUE(refill && entries);
    pagehost::ui::WidgetInfo before;
    // Snapshots the list's invalidation count so the later counts are compared against it rather
    // than against zero.
    pagehost::ui::DescribeWidget(list, before);
    // While the refill flag is set, adding entries invalidates nothing; clearing it invalidates
    // the list exactly once for all five.
    refill->Set(kTrue);
    for (int i = 0; i < 5; ++i) entries->AddString(PMString("x", PMString::kNoTranslate));
    pagehost::ui::WidgetInfo during;
    pagehost::ui::DescribeWidget(list, during);
    EXPECT_EQ(during.invalidations, before.invalidations);
    refill->Set(kFalse);
    pagehost::ui::WidgetInfo after;
    pagehost::ui::DescribeWidget(list, after);
    EXPECT_EQ(after.invalidations, before.invalidations + 1);
    // The list started empty, so five additions leave five entries.
    EXPECT_EQ(entries->Length(), 5);

    // The focus through the panel: the list takes it; no handler leaves nobody with it.
    EXPECT_EQ(pagehost::ui::KeyFocusWidget(), nullptr);
    InterfacePtr<IWidgetParent> parent(list, IID_IWIDGETPARENT);
    // The focus object is the nearest parent of the list that answers IID_IWINDOWFOCUS.
    InterfacePtr<IKeyboardFocus> focus(AdoptAs<IKeyboardFocus>(parent->QueryParentFor(IID_IWINDOWFOCUS)));
    ASSERT_TRUE(focus);
    InterfacePtr<IEventHandler> listHandler(list, IID_IEVENTHANDLER);
    focus->SetKeyFocus(listHandler, kFalse);
    EXPECT_EQ(pagehost::ui::KeyFocusWidget(), list);
    // A null handler takes the focus from the list and leaves no widget with it.
    focus->SetKeyFocus(nullptr, kFalse);
    EXPECT_EQ(pagehost::ui::KeyFocusWidget(), nullptr);
}

TEST_F(UIPanelsTest, FocusGivenInADialogIsTheDialogsFocusWidget) {
    IDialog* dialog = OpenDialog(RsrcID(100));
    ASSERT_NE(dialog, nullptr);
    dialog->Open();
    IPMUnknown* name = Widget(pagehost::ui::BossOf(dialog), "0x7C0101");
    InterfacePtr<IWidgetParent> parent(name, IID_IWIDGETPARENT);
    InterfacePtr<IKeyboardFocus> focus(AdoptAs<IKeyboardFocus>(parent->QueryParentFor(IID_IWINDOWFOCUS)));
    ASSERT_TRUE(focus);
    InterfacePtr<IEventHandler> handler(name, IID_IEVENTHANDLER);
    // Giving the focus to the name field's handler makes the field the dialog's focus widget as
    // well as the host's key focus widget.
    focus->SetKeyFocus(handler, kTrue);
    EXPECT_EQ(dialog->GetFocusWidget(), WidgetID(0x7C0101));
    EXPECT_EQ(pagehost::ui::KeyFocusWidget(), name);
    // Buttons take no focus: their handler presses them and declines the focus.
    InterfacePtr<IEventHandler> button(Widget(pagehost::ui::BossOf(dialog), "0x602"), IID_IEVENTHANDLER);
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->CanHaveKeyFocus());
    // The button's handler declines the focus, so it stays with the field set above.
    focus->SetKeyFocus(button, kTrue);
    EXPECT_EQ(pagehost::ui::KeyFocusWidget(), name);
    dialog->Close();
    pagehost::ui::CollectClosedDialogs();
}

TEST_F(UIPanelsTest, KeysTypeIntoEditBoxesAndClicksPressButtons) {
    IDialog* dialog = OpenDialog(RsrcID(100));
    ASSERT_NE(dialog, nullptr);
    dialog->Open();
    IPMUnknown* name = Widget(pagehost::ui::BossOf(dialog), "0x7C0101");
    Recorder typed;
    InterfacePtr<ISubject> nameSubject(name, IID_ISUBJECT);
    nameSubject->AttachObserver(&typed, IID_ITEXTCONTROLDATA);
    // The character follows every key-down; Ctrl and Alt combinations type none.
    const struct {
        VirtualKey key;
        int32 modifiers;
        const char* text;
    } strokes[] = {
        {VirtualKey(0xFFFF, u'A'), 0, "a"},
        {VirtualKey(0xFFFF, u'B'), kShiftModifier, "aB"},
        {kVirtualSpaceKey, 0, "aB "},
        {VirtualKey(0xFFFF, u'7'), 0, "aB 7"},
        {VirtualKey(0xFFFF, u'C'), kCommandModifier, "aB 7"},
        {VirtualKey(0xFFFF, u'D'), kOptionModifier | kShiftModifier, "aB 7"},
        {kVirtualBackspaceKey, 0, "aB "},
        {kFunctionKey1, 0, "aB "},
    };
    // The strokes' effect is compared against the initial text, so the check holds whatever the
    // dialog starts with.
    const std::string before = Text(name);  // what the controller put there
    for (const auto& s : strokes) {
        pagehost::graphics::DeliverKey(name, s.key, s.modifiers);
        EXPECT_EQ(Text(name), before + s.text);
    }
    // Five strokes changed the text (a, B, space, 7 and Backspace) and each sent one change
    // message; the three that changed nothing sent none.
    EXPECT_EQ(typed.messages.size(), 5u);
    for (const Message& m : typed.messages) EXPECT_EQ(m, Message(0x78B, 0x603));
    nameSubject->DetachObserver(&typed, IID_ITEXTCONTROLDATA);

    // A button presses on the release of a click that went down on it; OK applies and closes.
    IPMUnknown* ok = Widget(pagehost::ui::BossOf(dialog), "0x602");
    InterfacePtr<IEventHandler> button(ok, IID_IEVENTHANDLER);
    ASSERT_TRUE(button);
    // A release with no press before it on the button does not press it, so the dialog stays open.
    HostEvent up(IEvent::kLButtonUp, PMPoint());
    EXPECT_FALSE(button->LButtonUp(&up));
    EXPECT_TRUE(dialog->IsOpen());
    // DeliverClick sends the press and the release at (5, 5) on the button, which presses OK and
    // closes the dialog.
    EXPECT_TRUE(pagehost::graphics::DeliverClick(ok, PMPoint(5, 5)));
    EXPECT_FALSE(dialog->IsOpen());
    pagehost::ui::CollectClosedDialogs();
}

// Builds a tree by hand: a panel with a group holding a text with ID 0x41, followed by a sibling
// text with the same ID; the group has no ID set.
TEST_F(UIPanelsTest, RepeatedWidgetIDsAnswerTheFirstInDepthFirstOrder) {
    pagehost::res::Widget root;
    root.kind = "panel";
    pagehost::res::Widget group;
    group.kind = "group-panel";
    pagehost::res::Widget inner;
    inner.kind = "static-text";
    inner.widgetID = 0x41;
    inner.text = "inside the group";
    group.children.push_back(inner);
    // The sibling is a copy of inner with only its text changed, so both carry ID 0x41.
    pagehost::res::Widget later = inner;
    later.text = "after the group";
    root.children = {group, later};
    std::string error;
    InterfacePtr<IPMUnknown> panel(pagehost::ui::BuildWidgetTree(PluginID(0x7C0000), root, true, error));
    ASSERT_TRUE(panel) << error;
    InterfacePtr<IPanelControlData> data(panel, IID_IPANELCONTROLDATA);
    // The default depth searches nested widgets depth-first, so the one inside the group, reached
    // first, wins.
    EXPECT_EQ(Text(pagehost::ui::BossOf(data->FindWidget(WidgetID(0x41)))), "inside the group");
    // Only the direct children: the later sibling.
    EXPECT_EQ(Text(pagehost::ui::BossOf(data->FindWidget(WidgetID(0x41), 1))), "after the group");
    // FindWidgetBoss gives the same answer as FindWidget at its default depth.
    EXPECT_EQ(Text(pagehost::ui::FindWidgetBoss(panel, WidgetID(0x41))), "inside the group");
}

// A panel 0x40 holding group 0x42 holding text 0x41; each case gives an ID, a search depth and the
// ID expected back.
TEST_F(UIPanelsTest, APanelFindsItsOwnViewItsChildrenAndGrandchildrenByID) {
    pagehost::res::Widget root;
    root.kind = "panel";
    root.widgetID = 0x40;
    pagehost::res::Widget group;
    group.kind = "group-panel";
    group.widgetID = 0x42;
    pagehost::res::Widget inner;
    inner.kind = "static-text";
    inner.widgetID = 0x41;
    group.children.push_back(inner);
    root.children = {group};
    std::string error;
    InterfacePtr<IPMUnknown> panel(pagehost::ui::BuildWidgetTree(PluginID(0x7C0000), root, true, error));
    ASSERT_TRUE(panel) << error;
    InterfacePtr<IPanelControlData> data(panel, IID_IPANELCONTROLDATA);
    ASSERT_TRUE(data);
    struct Case {
        uint32 id;
        int32 depth;
        uint32 found;  // 0: none
    };
    // Depth 0 finds only the panel itself; depth 1 adds direct children, so it finds 0x42 but not
    // the grandchild 0x41, which 9999 reaches; 0x43 is nowhere in the tree and is never found.
    for (const Case& c : {Case{0x40, 9999, 0x40}, Case{0x40, 0, 0x40}, Case{0x42, 1, 0x42},
                          Case{0x41, 9999, 0x41}, Case{0x41, 1, 0}, Case{0x43, 9999, 0}}) {
        IControlView* view = data->FindWidget(WidgetID(c.id), c.depth);
        // Zero stands for no view found.
        EXPECT_EQ(view ? view->GetWidgetID().Get() : 0u, c.found) << std::hex << c.id << " depth " << c.depth;
    }
}

}  // namespace
