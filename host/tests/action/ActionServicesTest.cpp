// The action services of a running host with the actions probe plug-in loaded: menus as shown,
// dynamic entries, states, performing with a widget, run-time actions, shortcuts.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "ActionServices.h"
#include "CPMUnknown.h"
#include "HostFixture.h"
#include "HostRuntime.h"
#include "IActionManager.h"
#include "IMenuManager.h"
#include "IShortcutManager.h"
#include "IShortcutSetList.h"
#include "IShortcutUtils.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "../fixtures/actions-probe/IActionsProbe.h"

namespace fs = std::filesystem;
using namespace actions_probe;
using pagehost::HostOptions;
using pagehost::action::ShownEntry;

namespace {

// These are menu level paths in the form ShowMenu takes: the probe's top menu under Main, and its
// Dynamic submenu one level deeper.
const std::vector<std::string> kProbeMenu = {"Main", "#ZK#7A00kProbeMenuKey"};
const std::vector<std::string> kDynamicMenu = {"Main", "#ZK#7A00kProbeMenuKey", "Dynamic"};

// Each test starts a host with the actions probe plug-in loaded and holds its action and menu
// managers. SetUp returns early after a fatal start failure, so the ASSERT is only reached when a
// host is running.
class ActionServicesTest : public HostFixture {
protected:
    void SetUp() override {
        StartHost("actions", "fixture_actions_probe");
        if (HasFatalFailure()) return;
        actions_.reset(pagehost::action::QueryActionManager());
        menus_.reset(pagehost::action::QueryMenuManager());
        ASSERT_TRUE(actions_ && menus_);
    }
    // All three interface pointers are released before the host fixture's own teardown runs, so
    // none of them outlives the host that handed them out.
    void TearDown() override {
        actions_.reset();
        menus_.reset();
        probe_.reset();
        HostFixture::TearDown();
    }

    // Looks up the probe component on first use and caches it. The result is null if the component
    // boss gives no IActionsProbe, which is why the tests ASSERT on it.
    IActionsProbe* Probe() {
        if (!probe_) {
            probe_ = InterfacePtr<IActionsProbe>(pagehost::action::ActionComponent(kProbeComponentBoss),
                                                 UseDefaultIID());
        }
        return probe_.get();
    }
    // Replaces entries with the shown menu for levels. If ShowMenu returns false, the test fails
    // with ShowMenu's error text.
    static void Show(const std::vector<std::string>& levels, IPMUnknown* widget,
                     std::vector<ShownEntry>& entries) {
        std::string error;
        ASSERT_TRUE(pagehost::action::ShowMenu(levels, widget, false, entries, error)) << error;
    }
    // Reduces entries to their titles and writes separators as "----", so an expected list shows
    // where each separator falls.
    static std::vector<std::string> Titles(const std::vector<ShownEntry>& entries) {
        std::vector<std::string> titles;
        for (const ShownEntry& e : entries)
            titles.push_back(e.kind == ShownEntry::Kind::Separator ? "----" : e.title);
        return titles;
    }

    InterfacePtr<IActionManager> actions_;
    InterfacePtr<IMenuManager> menus_;
    InterfacePtr<IActionsProbe> probe_;
};

// A widget as context menus pass them: a plain object carrying the data DoAction reads.
class TestWidget : public IProbeWidgetData {
public:
    explicit TestWidget(int32 value) : value_(value) {}
    // Answers only for IID_IPROBEWIDGETDATA and PMIID(0), adding a reference each time; any other
    // ID gets null and takes no reference.
    IPMUnknown* QueryInterface(PMIID iid) const override {
        if (iid != IID_IPROBEWIDGETDATA && iid != PMIID(0)) return nullptr;
        AddRef();
        return const_cast<TestWidget*>(this);
    }
    // AddRef and Release only count. count_ starts at 1 for the test's own hold, so any other
    // value later shows references the host left unbalanced.
    void AddRef() const override { ++count_; }
    void Release() const override { --count_; }
    int32 GetValue() const override { return value_; }
    mutable int count_ = 1;

private:
    int32 value_;
};

// Shows the probe menu as its resources build it, then places a run-time item among existing
// entries of the same position.
TEST_F(ActionServicesTest, MenusShowTiesInOrderOfAddingWithStatesAndTitles) {
    std::vector<ShownEntry> entries;
    Show(kProbeMenu, nullptr, entries);
    // 5: retitled; 10: three ties in resource order; 20: separator; 30: selection item;
    // 40: the Dynamic submenu.
    EXPECT_EQ(Titles(entries),
              (std::vector<std::string>{"Retitled by the component", "Untouched Item", "Disabled Item",
                                        "Checked Item", "----", "Selection Item", "Dynamic"}));
    EXPECT_EQ(entries[0].state, kEnabledAction);
    EXPECT_EQ(entries[1].state, kEnabledAction);  // pre-filled and left alone
    EXPECT_EQ(entries[2].state, kDisabled_Unselected);
    EXPECT_EQ(entries[3].state, kEnabledAndChecked);
    EXPECT_EQ(entries[5].state, kDisabled_Unselected);  // no selection supports 0x28E
    EXPECT_EQ(entries[6].kind, ShownEntry::Kind::Submenu);

    // A run-time item at a taken position goes after the items already there.
    menus_->AddMenuItem(kSelectionAction, PMString("Main:#ZK#7A00kProbeMenuKey"), PMReal(10.0));
    menus_->RemoveMenuItem(PMString("Main:#ZK#7A00kProbeMenuKey"), kSelectionAction);
    menus_->AddMenuItem(kSelectionAction, PMString("Main:#ZK#7A00kProbeMenuKey"), PMReal(10.0));
    Show(kProbeMenu, nullptr, entries);
    EXPECT_EQ(Titles(entries)[4], "Selection Item");
    EXPECT_EQ(Titles(entries)[5], "----");
}

// A hook that makes the selection support only kSelectabilityIID enables the selection item. The
// probe records which actions it was asked about: only the four custom-enabled items at positions
// 5 and 10, in menu order.
TEST_F(ActionServicesTest, ComponentsAreAskedOnlyForTheirCustomEnabledActions) {
    pagehost::action::ActionHooks hooks = pagehost::action::GetActionHooks();
    hooks.selectionSupports = [](PMIID iid) { return iid == kSelectabilityIID; };
    pagehost::action::SetActionHooks(hooks);
    std::vector<ShownEntry> entries;
    Show(kProbeMenu, nullptr, entries);
    EXPECT_EQ(entries[5].state, kEnabledAction);  // the selection now supports 0x28E
    IActionsProbe* probe = Probe();
    ASSERT_TRUE(probe);
    ASSERT_FALSE(probe->StateRequests().empty());
    const auto& asked = probe->StateRequests().front();
    EXPECT_EQ(asked,
              (std::vector<ActionID>{kRetitledAction, kUntouchedAction, kDisabledAction, kCheckedAction}));
    // The title set for the showing leaves the action's own name alone.
    EXPECT_EQ(actions_->GetTranslatedActionName(kRetitledAction).GetUTF8String(), "Item To Retitle");
}

// Before the Dynamic submenu is shown, the probe is asked to rebuild kDynamicEntry, and the items
// it makes take the entry's place. With 3 items the menu has 5 entries (3 items, the separator,
// Untouched Item); with 0 items only the separator and Untouched Item remain.
TEST_F(ActionServicesTest, DynamicEntriesAreRebuiltBeforeTheirSubmenuShowsAndAreNotShown) {
    std::vector<ShownEntry> entries;
    Show(kDynamicMenu, nullptr, entries);
    EXPECT_EQ(Titles(entries),
              (std::vector<std::string>{"First Dynamic", "Second Dynamic", "----", "Untouched Item"}));
    IActionsProbe* probe = Probe();
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->Rebuilds().back(), kDynamicEntry);
    const size_t rebuilds = probe->Rebuilds().size();

    probe->SetDynamicItemCount(3);
    Show(kDynamicMenu, nullptr, entries);
    // Each showing causes exactly one more rebuild.
    EXPECT_EQ(probe->Rebuilds().size(), rebuilds + 1);
    EXPECT_EQ(Titles(entries).size(), 5u);
    probe->SetDynamicItemCount(0);
    Show(kDynamicMenu, nullptr, entries);
    EXPECT_EQ(Titles(entries), (std::vector<std::string>{"----", "Untouched Item"}));
}

// The widget given to FindMenuItem and PerformAction must reach the probe's DoAction as the same
// pointer, with its value readable through IProbeWidgetData.
TEST_F(ActionServicesTest, TheWidgetOfAContextMenuReachesDoAction) {
    TestWidget widget(42);
    ActionID action;
    int16 state = 0;
    std::string error;
    ASSERT_TRUE(
        pagehost::action::FindMenuItem({"RtMenuProbePanel", "First Dynamic"}, &widget, action, state, error))
        << error;
    EXPECT_EQ(action, kFirstDynamicItem);
    actions_->PerformAction(nullptr, action, kInvalidMousePoint, &widget);
    IActionsProbe* probe = Probe();
    ASSERT_TRUE(probe);
    ASSERT_EQ(probe->PerformedActions().size(), 1u);
    const auto& performed = probe->PerformedActions()[0];
    EXPECT_EQ(performed.action, kFirstDynamicItem);
    EXPECT_EQ(performed.widget, &widget);
    EXPECT_EQ(performed.widgetValue, 42);
    EXPECT_EQ(performed.point, kInvalidMousePoint);
    EXPECT_EQ(widget.count_, 1);  // the host holds no reference to the widget afterwards
}

// An action added at run time is rejected if added again with the same ID, is shown in a menu,
// takes a new name, and is removed only when the owner given matches or is kInvalidClass.
TEST_F(ActionServicesTest, ActionsAreAddedRenamedAndRemovedAtRunTime) {
    const int32 before = actions_->GetNumActions();
    // A component boss of a plug-in that is not loaded is accepted.
    ASSERT_EQ(actions_->AddAction(ClassID(0x11B401), ActionID(0x11B464), PMString("English"),
                                  PMString(kMiscellaneousActionAreaKey), 0, kCustomEnabling,
                                  kInvalidInterfaceID, kFalse),
              kSuccess);
    // The second add with the same ActionID fails, so the count stays one above before.
    EXPECT_EQ(actions_->AddAction(ClassID(0x11B401), ActionID(0x11B464), PMString("Again"), PMString(), 0, 1,
                                  kInvalidInterfaceID, kFalse),
              kFailure);
    EXPECT_EQ(actions_->GetNumActions(), before + 1);
    // The new action is appended, so it is the Nth action at the old count.
    EXPECT_EQ(actions_->GetNthAction(before), ActionID(0x11B464));
    EXPECT_TRUE(actions_->IsValidAction(ActionID(0x11B464)));
    EXPECT_FALSE(actions_->IsUserEditable(ActionID(0x11B464)));
    EXPECT_EQ(actions_->GetTranslatedActionArea(ActionID(0x11B464)).GetUTF8String(), "Miscellaneous");
    actions_->PerformAction(nullptr, ActionID(0x11B464));  // nobody performs it: nothing happens

    // Position 1.0 sorts before the retitled item at 5, which makes the new action entry 0.
    menus_->AddMenuItem(ActionID(0x11B464), PMString("Main:#ZK#7A00kProbeMenuKey"), PMReal(1.0));
    std::vector<ShownEntry> entries;
    Show(kProbeMenu, nullptr, entries);
    EXPECT_EQ(entries[0].title, "English");

    // Marked not translatable so the title is shown exactly as written.
    PMString renamed("Deutsch");
    renamed.SetTranslatable(kFalse);
    actions_->SetActionName(ActionID(0x11B464), renamed);
    Show(kProbeMenu, nullptr, entries);
    EXPECT_EQ(entries[0].title, "Deutsch");

    actions_->RemoveAction(ActionID(0x11B464), kFalse, ClassID(0x7A0000));  // another component's: kept
    EXPECT_TRUE(actions_->IsValidAction(ActionID(0x11B464)));
    // With kInvalidClass the removal goes through whatever the owner. Its menu entry goes too, and
    // entry 0 is again the retitled item.
    actions_->RemoveAction(ActionID(0x11B464), kFalse, kInvalidClass);
    EXPECT_FALSE(actions_->IsValidAction(ActionID(0x11B464)));
    Show(kProbeMenu, nullptr, entries);
    EXPECT_EQ(entries[0].title, "Retitled by the component");
}

// The role an action's definition gives reaches the driver translated (a key) or as written (a
// literal); an action without one, or none at all, has an empty role, and a new title keeps it.
TEST_F(ActionServicesTest, ARoleComesFromTheDefinitionAndOutlivesARename) {
    const struct {
        ActionID action;
        const char* role;
    } cases[] = {
        {kRetitledAction, "titled by its component"},
        {kDisabledAction, "disabled by its component"},
        {ActionID(0x7A0013), ""},
        {ActionID(0x7A00FF), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(pagehost::action::ActionRole(c.action), c.role) << c.action.Get();

    PMString renamed("Renamed");
    renamed.SetTranslatable(kFalse);
    actions_->SetActionName(kDisabledAction, renamed);
    EXPECT_EQ(pagehost::action::ActionRole(kDisabledAction), "disabled by its component");
}

// The session's set list starts on the single built-in Default set, which refuses new shortcuts.
// After it is copied to a user set and that set is made current, the same shortcut is accepted,
// found only in its own context, and written to a file under the fixture's dir_.
TEST_F(ActionServicesTest, ShortcutsGoThroughTheSetListAndTheManager) {
    InterfacePtr<IShortcutSetList> onSession(host_->Session(), UseDefaultIID());
    InterfacePtr<IShortcutManager> shortcuts(pagehost::action::QueryShortcutManager());
    InterfacePtr<IShortcutUtils> utils(pagehost::action::QueryShortcutUtils());
    ASSERT_TRUE(onSession && shortcuts && utils);
    EXPECT_EQ(onSession->GetNumSets(kBuiltInShortcutSet), 1);
    EXPECT_EQ(onSession->GetCurrentSetName().GetUTF8String(), "Default");
    EXPECT_EQ(shortcuts->GetNthContextName(0).GetUTF8String(), kDefaultShortcutContext);

    VirtualKey key;
    int32 modifiers = 0;
    // The parsed key and modifiers are reused for every later add and lookup.
    ASSERT_TRUE(utils->ParseShortcutString(PMString("Ctrl+Shift+K"), &key, &modifiers));
    EXPECT_EQ(shortcuts->AddShortcut(kCheckedAction, PMString(kDefaultShortcutContext), key, modifiers),
              kFailure);
    EXPECT_FALSE(shortcuts->IsCurrentSetModifiable());

    ASSERT_EQ(onSession->CreateSet(PMString("Default"), kBuiltInShortcutSet, PMString("Default copy"), kTrue),
              kSuccess);
    ASSERT_EQ(onSession->SetCurrentSet(PMString("Default copy"), kUserShortcutSet), kSuccess);
    ASSERT_EQ(shortcuts->AddShortcut(kCheckedAction, PMString(kDefaultShortcutContext), key, modifiers),
              kSuccess);
    shortcuts->ShortcutsChanged();
    EXPECT_EQ(shortcuts->GetActionFromShortcut(PMString(kDefaultShortcutContext), key, modifiers),
              kCheckedAction);
    EXPECT_EQ(shortcuts->GetActionFromShortcut(PMString("TextContext"), key, modifiers), kInvalidActionID);
    EXPECT_EQ(utils->GetShortcutStringForAction(kCheckedAction, kFalse).GetUTF8String(), "Ctrl+Shift+K");
    // With kTrue the returned string is prefixed by the context name and a colon.
    EXPECT_EQ(utils->GetShortcutStringForAction(kCheckedAction, kTrue).GetUTF8String(),
              "DefaultContext: Ctrl+Shift+K");
    EXPECT_EQ(utils->GetShortcutStringForAction(kDisabledAction, kFalse).GetUTF8String(), "");
    // The user set is stored as a file named after the set, with the .indk suffix, in the
    // session's roaming shortcut-sets folder.
    EXPECT_TRUE(fs::exists(dir_ / "root" / "Roaming" / "InDesign Shortcut Sets" / "Default copy.indk"));

    // Removing an action can take its shortcuts along.
    actions_->RemoveAction(kCheckedAction, kTrue);
    // Passing kTrue to RemoveAction also drops the action's shortcuts, leaving it none in the
    // current set.
    EXPECT_EQ(shortcuts->GetNumShortcutsForAction(kCheckedAction), 0);
}

}  // namespace
