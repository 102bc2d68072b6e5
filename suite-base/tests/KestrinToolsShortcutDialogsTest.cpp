// The "Assign Keyboard Shortcut" and "New Set" dialogs over a host whose shortcut sets are files
// written by each test: what the dialogs show, which set they leave current, and which
// shortcuts the sets hold afterwards.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ActionServices.h"
#include "CreateObject.h"
#include "AlertAnswers.h"
#include "DataInterfaces.h"
#include "DialogAnswers.h"
#include "HostFixture.h"
#include "HostRuntime.h"
#include "IActionManager.h"
#include "IApplication.h"
#include "IControlView.h"
#include "IDialog.h"
#include "IDialogMgr.h"
#include "ISession.h"
#include "IShortcutManager.h"
#include "IShortcutSetList.h"
#include "IShortcutUtils.h"
#include "IShowDialogUtils.h"
#include "IStringListControlData.h"
#include "ITextControlData.h"
#include "InterfacePtr.h"
#include "KestrinToolsID.h"
#include "ResourceDialog.h"
#include "WidgetTree.h"

namespace kestrin_test {
namespace {

namespace fs = std::filesystem;

// Two slot actions of the plug-in: the one the dialog edits and one that already holds keys.
constexpr uint32 kEdited = 0x11AD1E;
// Both IDs fall in the first apply-slot run 0x11AD1E–0x11AD27 of the plug-in's actions.
constexpr uint32 kOther = 0x11AD1F;

// A set file: lines of "ACTION<TAB>CONTEXT<TAB>SHORTCUT".
using SetLines = std::vector<std::string>;

// Fixture over a running host with the plug-in and the core plug-in. Each test writes its set
// files first, then calls Start(), then drives a dialog through the widget helpers below.
class ShortcutDialogsTest : public HostFixture {
protected:
    // Runs once per test; tests that loop wipe RootDir() themselves between rounds, and WriteSet
    // recreates the folders it needs.
    void SetUp() override {
        MakeHostFolder("shortcuts");
        AddSuitePlugins({"KestrinTools.so", "QuarnelCore.so"});
    }

    // Built-in sets go under the application's presets folder and user sets under the roaming
    // folder. Folders are created as needed, an existing file of the same name is overwritten, and
    // the header line comes before the given lines.
    void WriteSet(bool builtIn, const std::string& name, const SetLines& lines) {
        const fs::path folder =
            RootDir() / (builtIn ? "Application/Presets" : "Roaming") / "InDesign Shortcut Sets";
        fs::create_directories(folder);
        std::ofstream out(folder / (name + ".indk"));
        out << "PAGEHOST-SHORTCUT-SET 1\n";
        for (const std::string& line : lines) out << line << "\n";
    }
    // Reads only user sets. Every remaining line is returned with its newline, so a one-shortcut
    // set reads back as "ACTION\tCONTEXT\tSHORTCUT\n"; a missing file gives an empty string.
    std::string ReadSet(const std::string& name) {
        std::ifstream in(RootDir() / "Roaming" / "InDesign Shortcut Sets" / (name + ".indk"));
        std::string all, line;
        std::getline(in, line);  // the magic line
        while (std::getline(in, line)) all += line + "\n";
        return all;
    }

    // Queries the host's set list anew on each call.
    static InterfacePtr<IShortcutSetList> Sets() {
        return InterfacePtr<IShortcutSetList>(pagehost::action::QueryShortcutSetList());
    }
    // Kind 1 reads as "user"; any other kind reads as "built-in"; for example "user Mine".
    static std::string Current() {
        InterfacePtr<IShortcutSetList> sets = Sets();
        return std::string(sets->GetCurrentSetKind() == 1 ? "user " : "built-in ") +
               sets->GetCurrentSetName().GetUTF8String();
    }
    // The ASSERT ends only this helper on failure; gtest still records the failure for the test.
    static void MakeCurrent(const char* name, int32 kind) {
        ASSERT_EQ(Sets()->SetCurrentSet(PMString(name, PMString::kNoTranslate), kind), kSuccess);
    }
    // Every shortcut of the current set as "CONTEXT SHORTCUT -> ACTION", in action order.
    static std::vector<std::string> Shortcuts() {
        // Only kEdited and kOther are reported, so shortcuts of other actions in the set are
        // ignored. For example, Alt+1 in DefaultContext on kEdited comes out as "DefaultContext
        // Alt+1 -> 1158430", the ID in decimal.
        InterfacePtr<IShortcutManager> shortcuts(pagehost::action::QueryShortcutManager());
        InterfacePtr<IShortcutUtils> texts(pagehost::action::QueryShortcutUtils());
        std::vector<std::string> out;
        for (const uint32 id : {kEdited, kOther}) {
            for (int32 n = 0; n < shortcuts->GetNumShortcutsForAction(ActionID(id)); ++n) {
                PMString context;
                VirtualKey key;
                int32 modifiers = 0;
                // The context, key and modifiers of the n-th shortcut are written through the
                // out-pointers.
                shortcuts->GetNthShortcutForAction(ActionID(id), n, &context, &key, &modifiers);
                out.push_back(context.GetUTF8String() + " " +
                              texts->GetShortcutString(key, modifiers).GetUTF8String() + " -> " +
                              std::to_string(id));
            }
        }
        return out;
    }

    // Opens the shortcut dialog for `action`; the test drives it and closes it.
    IPMUnknown* OpenShortcutDialog(uint32 action) {
        // Builds the dialog from the plug-in's resource. The action ID is stored on it before
        // Open, so the dialog opens showing that action; returns nullptr when the dialog could not
        // be created.
        dialog_ = CreateResourceDialog(GetExecutionContextSession(), kKestrinToolsPlugInID,
                                       kKestrinShortcutDialogRsrcID, IDialog::kMovableModal);
        if (!dialog_) return nullptr;
        InterfacePtr<IActionIDData> data(dialog_, UseDefaultIID());
        data->Set(ActionID(action));
        dialog_->Open();
        return static_cast<IPMUnknown*>(dialog_);
    }
    IPMUnknown* Root() const { return static_cast<IPMUnknown*>(dialog_); }
    // Looks the widget up by ID among the dialog's widgets; the helpers below all go through it.
    IPMUnknown* Widget(WidgetID id) const { return pagehost::ui::FindWidgetBoss(Root(), id); }
    std::string Text(WidgetID id) const {
        InterfacePtr<ITextControlData> text(Widget(id), UseDefaultIID());
        return text ? text->GetString().GetUTF8String() : "<none>";
    }
    std::vector<std::string> Entries(WidgetID id) const {
        InterfacePtr<IStringListControlData> list(Widget(id), UseDefaultIID());
        std::vector<std::string> out;
        // A widget without list data yields an empty vector.
        for (int32 i = 0; list && i < list->Length(); ++i) out.push_back(list->GetString(i).GetUTF8String());
        return out;
    }
    // The selected entry as the host's widget description reports it, e.g. a set's name.
    std::string Selected(WidgetID id) const {
        pagehost::ui::WidgetInfo info;
        pagehost::ui::DescribeWidget(Widget(id), info);
        return info.value;
    }
    // False both when the label is hidden and when it cannot be found.
    bool LabelShown() const {
        InterfacePtr<IControlView> view(Widget(kKestrinShortcutHolderLabelWidgetID), UseDefaultIID());
        return view && view->IsVisible();
    }
    // Failures from the host's UI helpers are reported with their error text.
    void Set(WidgetID id, const std::string& value) {
        std::string error;
        ASSERT_TRUE(pagehost::ui::SetWidgetValue(Widget(id), value, error)) << error;
    }
    // Always types into the new-shortcut box, the only text box the shortcut tests type into.
    void Type(const std::string& text) {
        std::string error;
        ASSERT_TRUE(pagehost::ui::TypeIntoWidget(Widget(kKestrinShortcutNewShortcutWidgetID), text, error))
            << error;
    }
    void Click(WidgetID id) {
        std::string error;
        ASSERT_TRUE(pagehost::ui::ClickWidget(Widget(id), error)) << error;
    }
    // The outcome value the dialog records; -1 when the dialog has no integer data.
    int32 Outcome() const {
        InterfacePtr<IIntData> data(dialog_, UseDefaultIID());
        return data ? data->Get() : -1;
    }
    // Texts of all alerts in the host's alert log, in the order the log holds them.
    std::vector<std::string> AlertTexts() const {
        std::vector<std::string> out;
        for (const auto& record : pagehost::alert::AlertLog()) out.push_back(record.text);
        return out;
    }

    // Set by the open helpers; each test closes or confirms the dialog itself.
    IDialog* dialog_ = nullptr;
};

// The user set is current, so the shortcut box shows its Alt+1 and not the built-in set's Ctrl+F5.
// Built-in sets come first in the set list, then "-", then user sets.
TEST_F(ShortcutDialogsTest, OpensWithTheActionItsShortcutTheSetsAndTheDefaultContext) {
    WriteSet(true, "Default", {"0x11AD1E\tTextContext\tCtrl+F5"});
    WriteSet(true, "Plain", {});
    WriteSet(false, "Mine", {"0x11AD1E\tDefaultContext\tAlt+1"});
    Start();
    MakeCurrent("Mine", 1);
    ASSERT_NE(OpenShortcutDialog(kEdited), nullptr);

    InterfacePtr<IActionManager> actions(pagehost::action::QueryActionManager());
    PMString name = actions->GetActionName(ActionID(kEdited));
    // The action name is a key; after translation it matches the label the dialog shows.
    name.Translate();
    EXPECT_EQ(Text(kKestrinShortcutActionNameWidgetID), name.GetUTF8String());
    EXPECT_EQ(Entries(kKestrinShortcutSetListWidgetID),
              (std::vector<std::string>{"Default", "Plain", "-", "Mine"}));
    EXPECT_EQ(Selected(kKestrinShortcutSetListWidgetID), "Mine");
    EXPECT_EQ(Text(kKestrinShortcutNewShortcutWidgetID), "Alt+1");
    EXPECT_EQ(Text(kKestrinShortcutHolderWidgetID), "");
    EXPECT_EQ(Entries(kKestrinShortcutContextWidgetID),
              (std::vector<std::string>{"DefaultContext", "TextContext", "TableContext"}));
    EXPECT_EQ(Selected(kKestrinShortcutContextWidgetID), "DefaultContext");
    dialog_->Close();
}

TEST_F(ShortcutDialogsTest, ShowsWhoHoldsTheTypedShortcutAndHidesTheLabelWhenCleared) {
    WriteSet(true, "Default", {});
    WriteSet(false, "Mine", {"0x11AD1F\tDefaultContext\tCtrl+K", "0x11AD1F\tTextContext\tF7"});
    Start();
    MakeCurrent("Mine", 1);
    ASSERT_NE(OpenShortcutDialog(kEdited), nullptr);
    InterfacePtr<IActionManager> actions(pagehost::action::QueryActionManager());
    PMString otherName = actions->GetActionName(ActionID(kOther));
    otherName.Translate();
    const std::string other = otherName.GetUTF8String();

    struct Case {
        const char* context;
        const char* typed;
        bool labelShown;
        std::string holder;
    };
    // F7 counts only in TextContext, where kOther holds it, so in DefaultContext it reports
    // "Unassigned". Clearing the box hides the holder label and empties it.
    const Case cases[] = {
        {"DefaultContext", "Ctrl+K", true, other},
        {"DefaultContext", "ctrl+k", true, other},  // modifier names in any case
        {"DefaultContext", "F7", true, "Unassigned"},
        {"TextContext", "F7", true, other},
        {"TextContext", "", false, ""},
        // A text that names no shortcut holds nothing: shown as an empty box, nothing looked up.
        {"DefaultContext", "Ctrl+", false, ""},
    };
    // All cases run in one open dialog; each one picks the context before typing.
    for (const Case& c : cases) {
        Set(kKestrinShortcutContextWidgetID, c.context);
        Type(c.typed);
        EXPECT_EQ(LabelShown(), c.labelShown) << c.context << " " << c.typed;
        EXPECT_EQ(Text(kKestrinShortcutHolderWidgetID), c.holder) << c.context << " " << c.typed;
    }
    dialog_->Close();
}

// Ctrl+K is taken from kOther in TextContext and becomes kEdited's only shortcut; its old Alt+1 is
// gone, and the user set file is rewritten to match.
TEST_F(ShortcutDialogsTest, ApplyingMovesTheShortcutToTheActionAndReplacesItsOldOne) {
    WriteSet(true, "Default", {});
    WriteSet(false, "Mine", {"0x11AD1E\tDefaultContext\tAlt+1", "0x11AD1F\tTextContext\tCtrl+K"});
    Start();
    MakeCurrent("Mine", 1);
    ASSERT_NE(OpenShortcutDialog(kEdited), nullptr);
    Set(kKestrinShortcutContextWidgetID, "TextContext");
    Type("Ctrl+K");
    // Presses OK; it must be accepted, since the current set is a user set.
    ASSERT_TRUE(pagehost::ui::PressDialogButton(dialog_, true));

    EXPECT_EQ(Outcome(), kKestrinShortcutDialogApplied);
    EXPECT_EQ(Shortcuts(), (std::vector<std::string>{"TextContext Ctrl+K -> " + std::to_string(kEdited)}));
    EXPECT_EQ(ReadSet("Mine"), "0x11AD1E\tTextContext\tCtrl+K\n");
}

// Retyping the current shortcut, an empty text and a text that names no shortcut all still record
// the applied outcome, yet the set keeps only Alt+1.
TEST_F(ShortcutDialogsTest, AnUnchangedEmptyOrUnreadableShortcutAppliesNothing) {
    for (const char* typed : {"Alt+1", "", "Ctrl+"}) {
        SCOPED_TRACE(typed);
        WriteSet(true, "Default", {});
        WriteSet(false, "Mine", {"0x11AD1E\tDefaultContext\tAlt+1"});
        Start();
        MakeCurrent("Mine", 1);
        ASSERT_NE(OpenShortcutDialog(kEdited), nullptr);
        Type(typed);
        ASSERT_TRUE(pagehost::ui::PressDialogButton(dialog_, true));
        EXPECT_EQ(Outcome(), kKestrinShortcutDialogApplied);
        EXPECT_EQ(Shortcuts(),
                  (std::vector<std::string>{"DefaultContext Alt+1 -> " + std::to_string(kEdited)}));
        // Each round shuts the host down and wipes its folder, so the next round starts from fresh
        // files.
        host_.reset();
        fs::remove_all(RootDir());
    }
}

// Both buttons close the dialog, each with its own outcome, and kOther keeps Ctrl+K.
TEST_F(ShortcutDialogsTest, DontApplyAndCancelRecordTheirOutcomeAndChangeNothing) {
    struct Case {
        WidgetID button;
        int32 outcome;
    };
    for (const Case& c : {Case{kKestrinShortcutDontApplyWidgetID, kKestrinShortcutDialogNotApplied},
                          Case{kCancelButtonWidgetID, kKestrinShortcutDialogCancelled}}) {
        WriteSet(true, "Default", {});
        WriteSet(false, "Mine", {"0x11AD1F\tDefaultContext\tCtrl+K"});
        Start();
        MakeCurrent("Mine", 1);
        ASSERT_NE(OpenShortcutDialog(kEdited), nullptr);
        InterfacePtr<IIntData> outcome(dialog_, UseDefaultIID());
        outcome->Set(-1);  // so that a missing write shows
        Type("Ctrl+K");
        Click(c.button);
        // Either button closes the dialog without OK.
        EXPECT_FALSE(dialog_->IsOpen());
        EXPECT_EQ(outcome->Get(), c.outcome);
        EXPECT_EQ(Shortcuts(),
                  (std::vector<std::string>{"DefaultContext Ctrl+K -> " + std::to_string(kOther)}));
        // The interface pointer is released before the host it came from goes away.
        outcome.reset();
        host_.reset();
        fs::remove_all(RootDir());
    }
}

// Only OK with the box on stores 0; the box left off, Don't Apply and Cancel all leave the value
// at 1, and the value survives a restart.
TEST_F(ShortcutDialogsTest, DontShowAgainIsKeptOnlyWhenTheDialogIsApplied) {
    struct Case {
        const char* box;
        WidgetID button;
        int32 kept;  // the show-dialog value afterwards, and after a restart
    };
    // Gives -1 when the utilities cannot be queried, so that case differs from both 0 and 1.
    const auto showDialog = [] {
        InterfacePtr<IShowDialogUtils> utils(UtilsBoss::QueryUtils<IShowDialogUtils>());
        return utils ? utils->GetShowDialog(kKestrinShortcutDialogShowKey) : -1;
    };
    // An empty shortcut applies nothing, yet the choice is still kept.
    for (const Case& c :
         {Case{"on", kOKButtonWidgetID, 0}, Case{"off", kOKButtonWidgetID, 1},
          Case{"on", kKestrinShortcutDontApplyWidgetID, 1}, Case{"on", kCancelButtonWidgetID, 1}}) {
        SCOPED_TRACE(std::string(c.box) + " " + std::to_string(c.button.Get()));
        WriteSet(true, "Default", {});
        WriteSet(false, "Mine", {});
        Start();
        MakeCurrent("Mine", 1);
        // A fresh host starts with the dialog set to show.
        ASSERT_EQ(showDialog(), 1);
        ASSERT_NE(OpenShortcutDialog(kEdited), nullptr);
        Set(kKestrinShortcutDontShowAgainWidgetID, c.box);
        Type("");
        if (c.button == kOKButtonWidgetID)
            ASSERT_TRUE(pagehost::ui::PressDialogButton(dialog_, true));
        else
            Click(c.button);
        EXPECT_EQ(showDialog(), c.kept);
        // Quitting before the reset lets the host save its settings; the second Start() reads them
        // back.
        host_->Quit();
        host_.reset();

        Start();
        EXPECT_EQ(showDialog(), c.kept);
        host_.reset();
        fs::remove_all(RootDir());
    }
}

// Each choice in the set list switches the host's current set at once and refills the shortcut box
// from that set: "Other" holds nothing for the action, so the box is empty.
TEST_F(ShortcutDialogsTest, ChoosingASetMakesItCurrentAndShowsTheActionsShortcutThere) {
    WriteSet(true, "Default", {"0x11AD1E\tDefaultContext\tF2"});
    WriteSet(false, "Mine", {"0x11AD1E\tDefaultContext\tAlt+1"});
    WriteSet(false, "Other", {});
    Start();
    MakeCurrent("Mine", 1);
    ASSERT_NE(OpenShortcutDialog(kEdited), nullptr);
    struct Case {
        const char* set;
        std::string current;
        std::string shortcut;
    };
    for (const Case& c : {Case{"Default", "built-in Default", "F2"}, Case{"Other", "user Other", ""},
                          Case{"Mine", "user Mine", "Alt+1"}}) {
        Set(kKestrinShortcutSetListWidgetID, c.set);
        EXPECT_EQ(Current(), c.current);
        EXPECT_EQ(Text(kKestrinShortcutNewShortcutWidgetID), c.shortcut) << c.set;
    }
    dialog_->Close();
}

TEST_F(ShortcutDialogsTest, ABuiltInSetIsOnlyChangedThroughANewUserSet) {
    struct Case {
        const char* alertAnswer;
        std::vector<pagehost::ui::QueuedDialogAnswer> newSet;
        bool applied;
    };
    // Answering No to the alert, or Yes and then cancelling the New Set dialog, leaves the dialog
    // open; Yes and confirming that dialog with widget 0x11AD15 set to "Mine" applies the shortcut
    // in the new set.
    const Case cases[] = {
        {"No", {}, false},
        {"Yes", {{{}, "cancel", false}}, false},
        {"Yes", {{{{"0x11AD15", "Mine"}}, "ok", false}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.alertAnswer) + (c.applied ? " applied" : ""));
        // Only a built-in set exists, so it is current and pressing OK raises the alert.
        WriteSet(true, "Default", {"0x11AD1F\tDefaultContext\tCtrl+K"});
        Start();
        ASSERT_NE(OpenShortcutDialog(kEdited), nullptr);
        Type("Ctrl+K");
        // Answers are queued before the press, because the alert and the New Set dialog both open
        // during it.
        pagehost::alert::QueueAlertAnswer({c.alertAnswer, false});
        for (const auto& answer : c.newSet) pagehost::ui::QueueDialogAnswer(answer);

        // Returns whether the dialog accepted OK.
        EXPECT_EQ(pagehost::ui::PressDialogButton(dialog_, true), c.applied);
        EXPECT_EQ(AlertTexts(),
                  (std::vector<std::string>{
                      "Cannot modify \"Default\". Create a new set based on the \"Default\"?"}));
        // Each case must use up every answer it queued.
        EXPECT_TRUE(pagehost::ui::PendingDialogAnswers().empty());
        if (c.applied) {
            EXPECT_EQ(Current(), "user Mine");
            EXPECT_EQ(Shortcuts(),
                      (std::vector<std::string>{"DefaultContext Ctrl+K -> " + std::to_string(kEdited)}));
        } else {
            // On refusal the dialog stays open and moves focus to the set list, and the built-in
            // set stays current.
            EXPECT_TRUE(dialog_->IsOpen());
            EXPECT_EQ(dialog_->GetFocusWidget(), kKestrinShortcutSetListWidgetID);
            EXPECT_EQ(Current(), "built-in Default");
            dialog_->Close();
        }
        // Shuts the host down before the folder is removed for the next case.
        Quit();
        fs::remove_all(RootDir());
    }
}

// "New Set..." inside the dialog makes the new set current; the set list must show it, or the
// validation of OK would switch back to the built-in set still selected there.
TEST_F(ShortcutDialogsTest, ANewSetMadeFromTheDialogIsSelectedInItsSetList) {
    WriteSet(true, "Default", {});
    WriteSet(false, "Mine", {});
    Start();
    ASSERT_NE(OpenShortcutDialog(kEdited), nullptr);
    // Queued before the click, because the New Set dialog opens during it.
    pagehost::ui::QueueDialogAnswer({{{"0x11AD15", "Fresh"}}, "ok", false});
    Click(kKestrinShortcutNewSetButtonWidgetID);

    EXPECT_EQ(Current(), "user Fresh");
    // The new set appears among the user sets after the separator.
    EXPECT_EQ(Entries(kKestrinShortcutSetListWidgetID),
              (std::vector<std::string>{"Default", "-", "Fresh", "Mine"}));
    EXPECT_EQ(Selected(kKestrinShortcutSetListWidgetID), "Fresh");
    Type("Ctrl+K");
    ASSERT_TRUE(pagehost::ui::PressDialogButton(dialog_, true));
    // No alert, because the current set is now a user set.
    EXPECT_TRUE(AlertTexts().empty());
    EXPECT_EQ(Current(), "user Fresh");
    EXPECT_EQ(ReadSet("Fresh"), "0x11AD1E\tDefaultContext\tCtrl+K\n");
}

// Reuses the set files and widget helpers; the New Set dialog gets no action ID.
class NewSetDialogTest : public ShortcutDialogsTest {
protected:
    // Opens the New Set dialog from the plug-in's resource; returns nullptr when it cannot be
    // created.
    IPMUnknown* OpenNewSetDialog() {
        dialog_ = CreateResourceDialog(GetExecutionContextSession(), kKestrinToolsPlugInID,
                                       kKestrinNewSetDialogRsrcID, IDialog::kMovableModal);
        if (!dialog_) return nullptr;
        dialog_->Open();
        return Root();
    }
};

// The proposal is the current set's name plus " copy", then " copy 1", " copy 2" and so on until a
// name is free: with "Default copy" and "Default copy 1" taken, it proposes "Default copy 2".
TEST_F(NewSetDialogTest, ProposesTheFirstFreeCopyName) {
    struct Case {
        std::vector<std::string> builtIn, user;
        const char* current;
        int32 kind;
        const char* proposed;
    };
    const Case cases[] = {
        {{"Default"}, {}, "Default", 0, "Default copy"},
        {{"Default"}, {"Default copy", "Default copy 1"}, "Default", 0, "Default copy 2"},
        {{"Default", "Default copy"}, {}, "Default", 0, "Default copy 1"},  // built-in names count too
        {{"Default"}, {"Mine", "Mine copy"}, "Mine", 1, "Mine copy 1"},
    };
    // Each round writes its own files, starts a host and wipes the folder again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proposed);
        for (const auto& name : c.builtIn) WriteSet(true, name, {});
        for (const auto& name : c.user) WriteSet(false, name, {});
        Start();
        MakeCurrent(c.current, c.kind);
        ASSERT_NE(OpenNewSetDialog(), nullptr);
        EXPECT_EQ(Text(kKestrinNewSetNameWidgetID), c.proposed);
        dialog_->Close();
        host_.reset();
        fs::remove_all(RootDir());
    }
}

// An empty name and "-", the separator's text, count as missing; a name in either list counts as
// taken. Each refusal keeps the dialog open with focus on the name box.
TEST_F(NewSetDialogTest, RefusesAMissingOrTakenName) {
    WriteSet(true, "Default", {});
    WriteSet(false, "Mine", {});
    Start();
    ASSERT_NE(OpenNewSetDialog(), nullptr);
    const std::map<std::string, std::string> cases = {
        {"", "Please supply a set name."},
        {"-", "Please supply a set name."},
        {"Default", "Shortcut set name already exists."},
        {"Mine", "Shortcut set name already exists."},
    };
    // A std::map iterates in key order: "", "-", "Default", "Mine".
    for (const auto& [name, alert] : cases) {
        std::string error;
        ASSERT_TRUE(pagehost::ui::TypeIntoWidget(Widget(kKestrinNewSetNameWidgetID), name, error)) << error;
        EXPECT_FALSE(pagehost::ui::PressDialogButton(dialog_, true)) << name;
        EXPECT_EQ(AlertTexts(), (std::vector<std::string>{alert})) << name;
        EXPECT_EQ(dialog_->GetFocusWidget(), kKestrinNewSetNameWidgetID);
        // Clears the log so each case sees only its own alert.
        pagehost::alert::ClearAlertLog();
    }
    // No refused name changed the current set.
    EXPECT_EQ(Current(), "built-in Default");
    dialog_->Close();
}

// The new user set starts with the shortcuts of the set chosen in the based-on list, whether that
// set is built-in or user, and becomes current.
TEST_F(NewSetDialogTest, CopiesTheChosenSetAndMakesTheCopyCurrent) {
    struct Case {
        const char* basedOn;
        std::string copied;
    };
    // "Mine" stands after the "-" entry: a user set; "Alpha" is a built-in set of the same list.
    for (const Case& c :
         {Case{"Mine", "0x11AD1E\tTextContext\tF9\n"}, Case{"Alpha", "0x11AD1F\tDefaultContext\tCtrl+K\n"}}) {
        SCOPED_TRACE(c.basedOn);
        WriteSet(true, "Alpha", {"0x11AD1F\tDefaultContext\tCtrl+K"});
        WriteSet(true, "Default", {});
        WriteSet(false, "Mine", {"0x11AD1E\tTextContext\tF9"});
        Start();
        ASSERT_NE(OpenNewSetDialog(), nullptr);
        EXPECT_EQ(Entries(kKestrinNewSetBasedOnWidgetID),
                  (std::vector<std::string>{"Alpha", "Default", "-", "Mine"}));
        // Alpha, the list's first entry, is selected when the dialog opens.
        EXPECT_EQ(Selected(kKestrinNewSetBasedOnWidgetID), "Alpha");
        std::string error;
        ASSERT_TRUE(pagehost::ui::TypeIntoWidget(Widget(kKestrinNewSetNameWidgetID), "Fresh", error))
            << error;
        Set(kKestrinNewSetBasedOnWidgetID, c.basedOn);
        ASSERT_TRUE(pagehost::ui::PressDialogButton(dialog_, true));
        EXPECT_EQ(Current(), "user Fresh");
        // The copy holds the chosen set's lines and no others.
        EXPECT_EQ(ReadSet("Fresh"), c.copied);
        host_.reset();
        fs::remove_all(RootDir());
    }
}

}  // namespace
}  // namespace kestrin_test
