// Widgets, dialogs, panels and tree views with the UI probe plug-in loaded: the messages a
// person's actions send, the dialog life cycle with refusal and nesting, panel lookup, and the
// check-box tree.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>

#include "CPMUnknown.h"
#include "CreateObject.h"
#include "DialogAnswers.h"
#include "Documents.h"
#include "HostRuntime.h"
#include "HostFixture.h"
#include "IApplication.h"
#include "IControlView.h"
#include "IDialogHints.h"
#include "IDialogMgr.h"
#include "PNGArt.h"
#include "IInterfaceFontUtils.h"
#include "IPanelControlData.h"
#include "IPanelMgr.h"
#include "ISession.h"
#include "ISubject.h"
#include "ITextControlData.h"
#include "ITextJustification.h"
#include "ITreeViewController.h"
#include "ITreeViewMgr.h"
#include "IUIFontSpec.h"
#include "IWidgetParent.h"
#include "InterfacePtr.h"
#include "TextSupport.h"
#include "MessageRecorder.h"
#include "WidgetTree.h"
#include "ui/UIInternal.h"

namespace {

using ui_test::Message;
using ui_test::Recorder;

// Fixture that starts the host with the UI probe plug-in; dialogs are made from the plug-in's view
// resources, and the probe panel's label reports what the probe dialog last applied.
class UIHostTest : public HostFixture {
protected:
    void SetUp() override { StartHost("ui", "fixture_ui_probe"); }

    // Makes the probe's dialog from the given view without opening it; null when the application
    // has no dialog manager.
    IDialog* Create(uint32_t view, IDialog::DialogType type) {
        InterfacePtr<IApplication> app(GetExecutionContextSession()->QueryApplication());
        InterfacePtr<IDialogMgr> mgr(app, UseDefaultIID());
        return mgr ? mgr->CreateNewDialog(
                         RsrcSpec(app->GetUILocale(), PluginID(0x7C0000), kViewRsrcType, RsrcID(view)), type)
                   : nullptr;
    }
    // The probe's check-box tree dialog (view 102), opened modeless: its boss and its tree.
    struct TreeDialog {
        IDialog* dialog = nullptr;
        IPMUnknown* root = nullptr;
        IPMUnknown* tree = nullptr;
    };
    // Returns an all-null TreeDialog when creation fails, so callers check dialog before using
    // root or tree.
    TreeDialog OpenTreeDialog() {
        IDialog* dialog = Create(102, IDialog::kModeless);
        if (!dialog) return {};
        dialog->Open();
        IPMUnknown* root = pagehost::ui::BossOf(dialog);
        return {dialog, root, Widget(root, "0x7C0121")};
    }
    static IPMUnknown* Widget(IPMUnknown* root, const std::string& name) {
        return pagehost::ui::FindWidgetByName(root, name);
    }
    static std::string Text(IPMUnknown* widget) {
        InterfacePtr<ITextControlData> text(widget, IID_ITEXTCONTROLDATA);
        return text ? text->GetString().GetUTF8String() : "<none>";
    }
    // Text of the "UI Probe" panel's label, for example "Last applied: Gamma x3 bold Two", or
    // "Last applied: -" while nothing has been applied.
    static std::string PanelLabel() { return Text(Widget(pagehost::ui::FindPanel("UI Probe"), "0x7C0141")); }
};

// Each case attaches a fresh recorder to one widget under the listed protocols, performs one
// action, and compares the messages together with the protocol each came under.
TEST_F(UIHostTest, PersonActionsSendTheirMessagesUnderTheirProtocols) {
    IDialog* dialog = Create(100, IDialog::kModeless);
    ASSERT_NE(dialog, nullptr);
    dialog->Open();
    IPMUnknown* root = pagehost::ui::BossOf(dialog);
    struct Case {
        const char* widget;
        std::vector<uint32_t> protocols;
        std::function<bool(IPMUnknown*, std::string&)> act;
        std::vector<Message> expected;
    };
    // With two protocols, every message goes out under both, in the order they are listed, before
    // the next message: two messages make four entries.
    const std::vector<Case> cases = {
        {"0x7C0105",
         {0x602, 0x62B},
         pagehost::ui::ClickWidget,
         {{0x768, 0x602}, {0x768, 0x62B}, {0x767, 0x602}, {0x767, 0x62B}}},
        {"0x7C0103", {0x62B}, pagehost::ui::ClickWidget, {{0x767, 0x62B}}},  // initialised checked
        {"0x7C0104",
         {0x637},
         [](IPMUnknown* w, std::string& e) { return pagehost::ui::SetWidgetValue(w, "Three", e); },
         {{0x775, 0x637}}},
        {"0x7C0101",
         {0x603},
         [](IPMUnknown* w, std::string& e) { return pagehost::ui::TypeIntoWidget(w, "x", e); },
         {{0x78B, 0x603}}},
        {"0x7C0102",
         {0x603},
         [](IPMUnknown* w, std::string& e) { return pagehost::ui::TypeIntoWidget(w, "4", e); },
         {{0x774, 0x603}}},
        // A separator entry cannot be chosen: nothing changes, nothing is sent.
        {"0x7C0104",
         {0x637},
         [](IPMUnknown* w, std::string& e) { return !pagehost::ui::SetWidgetValue(w, "-", e); },
         {}},
    };
    for (const Case& c : cases) {
        IPMUnknown* widget = Widget(root, c.widget);
        ASSERT_NE(widget, nullptr) << c.widget;
        InterfacePtr<ISubject> subject(widget, IID_ISUBJECT);
        Recorder recorder;
        for (uint32_t p : c.protocols) subject->AttachObserver(&recorder, PMIID(p));
        std::string error;
        // For the separator case the action answers the negation of SetWidgetValue, so a refusal
        // counts as success here.
        EXPECT_TRUE(c.act(widget, error)) << c.widget << ": " << error;
        // The recorder is a loop local, so it is detached from every protocol before it goes out
        // of scope.
        for (uint32_t p : c.protocols) subject->DetachObserver(&recorder, PMIID(p));
        EXPECT_EQ(recorder.messages, c.expected) << c.widget;
    }
    dialog->Close();
}

// Runs a modal dialog whose runner first has an empty name refused, then opens a nested dialog
// from inside the runner, then applies a new name; seen records the order.
TEST_F(UIHostTest, ModalDialogRefusesWithFocusThenAppliesAndNestsAnother) {
    std::vector<std::string> seen;
    pagehost::ui::SetModalRunner([&](IDialog* d) {
        IPMUnknown* root = pagehost::ui::BossOf(d);
        std::string error;
        // The same runner serves both dialogs; the nested one is told apart by its own text
        // "Nested" and answered at once.
        if (Text(root) == "Nested") {
            seen.push_back("nested");
            pagehost::ui::SetWidgetValue(Widget(root, "0x7C0111"), "deep", error);
            pagehost::ui::PressDialogButton(d, true);
            return;
        }
        seen.push_back("name=" + Text(Widget(root, "0x7C0101")));
        // Emptying the name makes OK fail, leave the dialog open and put the focus on the name
        // field.
        pagehost::ui::SetWidgetValue(Widget(root, "0x7C0101"), "", error);
        EXPECT_FALSE(pagehost::ui::PressDialogButton(d, true));
        EXPECT_TRUE(d->IsOpen());
        EXPECT_EQ(d->GetFocusWidget(), WidgetID(0x7C0101));
        // The nested dialog runs to its end inside the observer of this one.
        pagehost::ui::ClickWidget(Widget(root, "Nested..."), error);
        // After the nested dialog has returned, the outer dialog's label shows what it applied,
        // "Nested: deep".
        seen.push_back(Text(Widget(root, "0x7C0106")));
        pagehost::ui::SetWidgetValue(Widget(root, "0x7C0101"), "Gamma", error);
        EXPECT_TRUE(pagehost::ui::PressDialogButton(d, true));
    });
    IDialog* dialog = Create(99, IDialog::kMovableModal);  // a view locale index
    ASSERT_NE(dialog, nullptr);
    // Holds a reference of its own so the dialog can still be queried after it closes.
    InterfacePtr<IDialog> keep(dialog, IID_IDIALOG);
    dialog->Open();
    // WaitForDialog runs the runner above to its end, so the checks below see the dialog closed by
    // OK.
    dialog->WaitForDialog();
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(dialog->GetClosingWidget(), kOKButtonWidgetID);
    EXPECT_EQ(seen, (std::vector<std::string>{"name=Alpha", "nested", "Nested: deep"}));
    // Only the name changed; the rest of the label comes from the dialog's initial values.
    EXPECT_EQ(PanelLabel(), "Last applied: Gamma x3 bold Two");
}

// No runner is set, so the queued answer fills the dialog: its count "0" is out of range, OK is
// refused, and the dialog, still open, is cancelled; both steps are printed to out.
TEST_F(UIHostTest, ModalDialogWithoutAnswerTakesOKAndCancelsWhenRefused) {
    std::ostringstream out;
    pagehost::ui::SetDialogOutput(&out);
    pagehost::ui::QueueDialogAnswer({{{"0x7C0102", "0"}}, "ok", false});
    IDialog* dialog = Create(100, IDialog::kMovableModal);
    ASSERT_NE(dialog, nullptr);
    dialog->Open();
    dialog->WaitForDialog();
    pagehost::ui::SetDialogOutput(nullptr);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(
        out.str(),
        "dialog \"Probe Options\" answered ok, refused: \"Count\" #0x7C0102 number-field holds \"0\", out "
        "of range; it takes a number from 1 to 99\n"
        "dialog \"Probe Options\" still open, cancelled\n");
    // Cancelled, the dialog applied nothing.
    EXPECT_EQ(PanelLabel(), "Last applied: -");
}

// A person at a terminal: a dialog nobody answered stays open while the driver's steps act in
// it; a queued answer still comes first, and steps that end with the dialog open cancel it.
TEST_F(UIHostTest, UnansweredDialogsStayOpenForTheStepsWhenAsked) {
    std::ostringstream out;
    pagehost::ui::SetDialogOutput(&out);
    pagehost::ui::SetUnansweredDialogsStay(true);
    std::vector<std::function<bool()>> steps;
    // The step runner takes the first queued step and runs it, answering false once none is left;
    // the previous runner is put back at the end.
    const auto previous = pagehost::ui::SetDialogStepRunner([&] {
        if (steps.empty()) return false;
        const auto step = steps.front();
        steps.erase(steps.begin());
        return step();
    });
    // Creates, opens and waits for one probe dialog; every run must end with it closed, whichever
    // way.
    const auto run = [&] {
        IDialog* dialog = Create(100, IDialog::kMovableModal);
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return;
        InterfacePtr<IDialog> keep(dialog, IID_IDIALOG);
        dialog->Open();
        dialog->WaitForDialog();
        EXPECT_FALSE(dialog->IsOpen());
    };
    IPMUnknown* front = nullptr;
    std::string error;
    // First run: nothing is queued, so the dialog stays open while the two steps act in it, typing
    // 7 into the count and pressing OK.
    steps = {[&] {
                 front = pagehost::ui::FrontDialog();
                 return pagehost::ui::TypeIntoWidget(Widget(front, "0x7C0102"), "7", error);
             },
             [&] {
                 InterfacePtr<IDialog> dialog(front, IID_IDIALOG);
                 return pagehost::ui::PressDialogButton(dialog, true);
             }};
    // Both steps are used up here, so the list is empty for the second run.
    run();
    EXPECT_EQ(PanelLabel(), "Last applied: Alpha x7 bold Two");

    // A queued answer comes before any steps and is printed as "answered ok" instead of "open".
    pagehost::ui::QueueDialogAnswer({{{"0x7C0102", "9"}}, "ok", false});
    run();
    EXPECT_EQ(PanelLabel(), "Last applied: Alpha x9 bold Two");

    // A step that changes nothing and reports success; the dialog is still open after it, so it is
    // cancelled and the label keeps x9.
    steps = {[&] { return true; }};
    run();
    pagehost::ui::SetDialogStepRunner(previous);
    pagehost::ui::SetUnansweredDialogsStay(false);
    pagehost::ui::SetDialogOutput(nullptr);
    // Three runs give five lines: open and closed, then answered ok, then open and still open,
    // cancelled.
    EXPECT_EQ(out.str(),
              "dialog \"Probe Options\" open\n"
              "dialog \"Probe Options\" closed\n"
              "dialog \"Probe Options\" answered ok\n"
              "dialog \"Probe Options\" open\n"
              "dialog \"Probe Options\" still open, cancelled\n");
    EXPECT_EQ(PanelLabel(), "Last applied: Alpha x9 bold Two");
}

// The probe panel exists before it is shown: it is found by widget ID while invisible, and an
// unknown ID finds none.
TEST_F(UIHostTest, PanelsExistHiddenAndAreFoundByWidgetIDAndWidgetsFindTheirParents) {
    InterfacePtr<IPanelUtils> utils(UtilsBoss::QueryUtils<IPanelUtils>());
    ASSERT_TRUE(utils);
    InterfacePtr<IPanelControlData> panel(utils->QueryPanelByWidgetID(WidgetID(0x7C0140)));
    ASSERT_TRUE(panel);
    EXPECT_FALSE(utils->QueryPanelByWidgetID(WidgetID(0x7C0999)));
    InterfacePtr<IControlView> view(panel, IID_ICONTROLVIEW);
    EXPECT_FALSE(view->IsVisible());
    IControlView* label = panel->FindWidget(WidgetID(0x7C0143));
    ASSERT_NE(label, nullptr);
    // Depth 0 searches only the panel's own view, so the label one level down is not found.
    EXPECT_EQ(panel->FindWidget(WidgetID(0x7C0143), 0), nullptr);
    InterfacePtr<IWidgetParent> parent(label, IID_IWIDGETPARENT);
    // Walking up from the label reaches the same boss as the panel.
    InterfacePtr<IPanelControlData> up(
        AdoptAs<IPanelControlData>(parent->QueryParentFor(IID_IPANELCONTROLDATA)));
    EXPECT_EQ(pagehost::ui::BossOf(up), pagehost::ui::BossOf(panel));
    // The label is not inside a tree view, so no parent answers the tree controller interface.
    EXPECT_EQ(parent->QueryParentFor(IID_ITREEVIEWCONTROLLER), nullptr);
    // Hidden, the panel's observer is not attached: the drop-down's choice changes no label.
    std::string error;
    IPMUnknown* colours = pagehost::ui::BossOf(panel->FindWidget(WidgetID(0x7C0142)));
    // SetWidgetValue fails while the panel is hidden and succeeds once ShowPanel has shown it.
    EXPECT_FALSE(pagehost::ui::SetWidgetValue(colours, "Blue", error));
    ASSERT_TRUE(pagehost::ui::ShowPanel(WidgetID(0x7C0140), true));
    EXPECT_TRUE(pagehost::ui::SetWidgetValue(colours, "Blue", error)) << error;
    EXPECT_EQ(Text(pagehost::ui::BossOf(label)), "Colour: Blue");
}

TEST_F(UIHostTest, CheckBoxTreeRowsFollowTheDataAndSelectionExtendsFromTheAnchor) {
    const auto [dialog, root, tree] = OpenTreeDialog();
    ASSERT_NE(dialog, nullptr);
    InterfacePtr<ITreeViewMgr> mgr(tree, IID_ITREEVIEWMGR);
    ASSERT_EQ(mgr->GetNumRows(), 6);
    // Reads each of the six rows' check boxes, the widgets named 0x7C0131 with @ and the row
    // index, as one tri-state digit, row 0 first.
    auto states = [&] {
        std::string s;
        for (int i = 0; i < 6; ++i) {
            pagehost::ui::WidgetInfo info;
            pagehost::ui::DescribeWidget(Widget(root, "0x7C0131@" + std::to_string(i)), info);
            s += std::to_string(info.triState);
        }
        return s;
    };
    std::string error;
    ASSERT_TRUE(pagehost::ui::ClickWidget(Widget(root, "0x7C0131@1"), error)) << error;  // Fruits
    EXPECT_EQ(states(), "122200");
    // Compared with the line above, turning pear off changes row 3 and its parent row 1 and leaves
    // the rest alone.
    ASSERT_TRUE(pagehost::ui::ClickWidget(Widget(root, "0x7C0131@3"), error));  // pear off
    EXPECT_EQ(states(), "112000");

    InterfacePtr<ITreeViewController> controller(tree, IID_ITREEVIEWCONTROLLER);
    // Reads the node ID held by the row widget named 0x7C0130 at the given row.
    auto node = [&](int row) {
        InterfacePtr<ITreeNodeIDData> data(Widget(root, "0x7C0130@" + std::to_string(row)),
                                           IID_ITREENODEIDDATA);
        return data->Get();
    };
    // A plain click on row 4 selects it and makes it the anchor; the second call, with its last
    // argument set, extends the selection from that anchor to row 2.
    controller->ClickSelection(node(4), kFalse, kFalse);
    controller->ClickSelection(node(2), kFalse, kTrue);
    NodeIDList selected;
    controller->GetSelectedItems(selected);
    // Rows 2 to 4 are selected, listed from the anchor back toward the clicked row: Vegetables,
    // pear, apple.
    ASSERT_EQ(selected.size(), 3u);
    EXPECT_EQ(selected[0]->GetDescription().GetUTF8String(), "Vegetables");
    EXPECT_EQ(selected[2]->GetDescription().GetUTF8String(), "apple");
    EXPECT_EQ(controller->GetAnchorNode(), node(4));
    // The dialog's label 0x7C0122 lists the selection in the same order.
    EXPECT_EQ(Text(Widget(root, "0x7C0122")), "Selected: Vegetables, pear, apple");
    dialog->Close();
}

// A row tells what it stands for in a document: every listing prints it after the row, by the
// run's namer (or by UID without one); a row filled again starts without it, so a row never
// shows the target of the node it showed before.
TEST_F(UIHostTest, TreeRowTargetsShowInEveryListingAndGoWhenTheRowIsFilledAgain) {
    const auto [dialog, root, tree] = OpenTreeDialog();
    ASSERT_NE(dialog, nullptr);
    IPMUnknown* row = Widget(root, "0x7C0130@2");
    InterfacePtr<ITreeNodeTargetData> target(row, IID_ITREENODETARGETDATA);
    ASSERT_TRUE(target);
    // A row starts without a target.
    EXPECT_TRUE(target->GetTarget().IsNull());
    IDataBase* db = pagehost::document::NewDocument();
    ASSERT_NE(db, nullptr);
    const UIDRef object(db, db->GetRootUID());
    // The UID of the document's root, in the hex form the listing lines use.
    const std::string hex = textsupport::HexID(object.GetUID().Get());

    auto line = [&] {
        pagehost::ui::WidgetInfo info;
        pagehost::ui::DescribeWidget(row, info);
        return pagehost::ui::WidgetLine(info);
    };
    // The row's listing line before any target is set; every later line is compared against it.
    const std::string plain = line();
    // Without a namer the note is " (object " plus the UID in hex; the text position 7 is kept but
    // not printed.
    target->Set(object, 7);
    EXPECT_EQ(target->GetTextPosition(), 7);
    EXPECT_EQ(line(), plain + " (object " + hex + ")");
    // Once a namer is installed, its text takes the place of the default note, for example "
    // (thing <hex> at 7)".
    pagehost::ui::SetRowTargetNamer([](const UIDRef& ref, int at) {
        return "thing " + textsupport::HexID(ref.GetUID().Get()) + " at " + std::to_string(at);
    });
    const std::string note = " (thing " + hex + " at 7)";
    EXPECT_EQ(line(), plain + note);
    std::vector<pagehost::ui::TreeRowLine> rows;
    ASSERT_TRUE(pagehost::ui::ListTreeViewRows(tree, rows));
    ASSERT_EQ(rows.size(), 6u);
    // Only row 2 carries the note; every other row's target is the empty string.
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].target, i == 2 ? note : "") << i;
    std::ostringstream printed;
    pagehost::ui::PrintWidgetTree(root, printed);
    // The full tree print contains the same line as the single-row listing, note included.
    EXPECT_NE(printed.str().find(plain + note + "\n"), std::string::npos) << printed.str();

    // Filled again (its node changed), the row has no target until its manager gives one.
    InterfacePtr<ITreeNodeIDData> node(row, IID_ITREENODEIDDATA);
    InterfacePtr<ITreeViewMgr> mgr(tree, IID_ITREEVIEWMGR);
    // Telling the manager that the row's node changed refills the row, which drops both the target
    // and the position.
    mgr->NodeChanged(node->Get());
    EXPECT_TRUE(target->GetTarget().IsNull());
    EXPECT_EQ(target->GetTextPosition(), ITreeNodeTargetData::kNoTextPosition);
    EXPECT_EQ(line(), plain);
    // A null target is none, whatever position comes with it.
    target->Set(UIDRef(db, kInvalidUID), 3);
    EXPECT_EQ(target->GetTextPosition(), ITreeNodeTargetData::kNoTextPosition);
    EXPECT_EQ(line(), plain);
    dialog->Close();
    pagehost::document::CloseDocument(db);
}

TEST_F(UIHostTest, WalkGivesWindowBoundsAndThePrintFormat) {
    IDialog* dialog = Create(100, IDialog::kModeless);
    ASSERT_NE(dialog, nullptr);
    dialog->Open();
    // CollectWidgetTree lists the dialog's widgets in walk order with kind, depth, bounds and
    // value; this dialog has eleven.
    const auto all = pagehost::ui::CollectWidgetTree(pagehost::ui::BossOf(dialog));
    ASSERT_EQ(all.size(), 11u);
    EXPECT_EQ(all[2].kind, "edit-box");
    EXPECT_EQ(all[2].depth, 1);
    // The edit box at index 2 is one level below the dialog's root, and its left edge is at 80.
    EXPECT_EQ(all[2].bounds.Left(), 80.0);
    EXPECT_EQ(all[4].value, "3");
    std::ostringstream out;
    pagehost::ui::PrintWidgetTree(pagehost::ui::BossOf(dialog), out);
    // A printed widget line carries its ID, kind, quoted text and value; the drop-down's text is
    // empty and its value is its chosen entry.
    EXPECT_NE(out.str().find("  #0x7C0104 dropdown \"\" value=Two\n"), std::string::npos) << out.str();
    dialog->Close();
}

// Custom text views derived from the host's text classes draw with the justification and font
// their widget answers.
TEST_F(UIHostTest, TextWidgetsAnswerTheirJustificationAndTheFontUtilityTheirFont) {
    InterfacePtr<IPanelControlData> panel(pagehost::ui::FindPanel("UI Probe"), IID_IPANELCONTROLDATA);
    ASSERT_TRUE(panel);
    IControlView* label = panel->FindWidget(WidgetID(0x7C0143));
    ASSERT_NE(label, nullptr);
    InterfacePtr<ITextJustification> justification(label, IID_ITEXTJUSTIFICATION);
    ASSERT_TRUE(justification);
    // The probe's label starts with justification 5 and keeps the 7 set on it.
    EXPECT_EQ(justification->GetJustification(), 5);
    justification->SetJustification(7);
    EXPECT_EQ(justification->GetJustification(), 7);

    InterfacePtr<IInterfaceFontUtils> fonts(UtilsBoss::QueryUtils<IInterfaceFontUtils>());
    ASSERT_TRUE(fonts);
    // GetFontForView picks the label's font from its font spec and hilite state: 0x107 before any
    // IDs are set, then the first ID given to SetFontIDs while unhilited and the second while
    // hilited.
    EXPECT_EQ(fonts->GetFontForView(label).GetFontID(), 0x107);
    InterfacePtr<IUIFontSpec> spec(label, IID_IUIFONTSPEC);
    spec->SetFontIDs(0x108, 0x10A);
    EXPECT_EQ(fonts->GetFontForView(label).GetFontID(), 0x108);
    label->Hilite(kFalse);
    EXPECT_EQ(fonts->GetFontForView(label).GetFontID(), 0x10A);
    spec->SetFontID(0x999);
    label->Unhilite(kFalse);
    EXPECT_FALSE(fonts->GetFontForView(label).IsValid());
    // Widgets without a font spec, and no view at all, draw in the Control font.
    InterfacePtr<IControlView> panelView(panel, IID_ICONTROLVIEW);
    EXPECT_EQ(fonts->GetFontForView(panelView).GetFontID(), 0x107);
    EXPECT_EQ(fonts->GetFontForView(nullptr).GetFontID(), 0x107);
}

// The probe plug-in's classes bring in the host's dialog and tree implementations: the dialog
// answers interface 0x7D0D and IDialogHints, and the tree widget answers 0x102B.
TEST_F(UIHostTest, PluginClassesBindTheHostsDialogAndTreeImplementationsAndIcons) {
    IDialog* dialog = Create(102, IDialog::kModeless);
    ASSERT_NE(dialog, nullptr);
    dialog->Open();
    InterfacePtr<IPMUnknown> extras(dialog->QueryInterface(PMIID(0x7D0D)));
    EXPECT_TRUE(extras);
    InterfacePtr<IDialogHints> hints(dialog, UseDefaultIID());
    ASSERT_TRUE(hints);
    // Hints start unset and hold both numbers once Set is called.
    EXPECT_FALSE(hints->IsSet());
    hints->Set(5, 1);
    EXPECT_TRUE(hints->IsSet());
    EXPECT_EQ(hints->GetFirst(), 5);
    EXPECT_EQ(hints->GetSecond(), 1);
    InterfacePtr<IPMUnknown> treeExtras(pagehost::ui::BossOf(Widget(pagehost::ui::BossOf(dialog), "0x7C0121"))
                                            ->QueryInterface(PMIID(0x102B)));
    EXPECT_TRUE(treeExtras);
    dialog->Close();

    // The swatches plug-in's colour-mode icons, as an icon widget names them at run time.
    for (const int32 id : {266, 267, 269, 270, 275}) {
        PNGArt art;
        // Each named icon loads from the resources of plug-in 0x16401 and is 14 wide.
        EXPECT_TRUE(art.SetRsrc(PluginID(0x16401), RsrcID(id))) << id;
        EXPECT_EQ(art.GetWidth(), 14) << id;
    }
    PNGArt none;
    // 268 is not among those icons, so SetRsrc fails for it.
    EXPECT_FALSE(none.SetRsrc(PluginID(0x16401), RsrcID(268)));
    EXPECT_EQ(pagehost::ui::PanelMenuName(pagehost::ui::FindPanel("Color")), "ColorPickerPanelPopup");
}

}  // namespace
