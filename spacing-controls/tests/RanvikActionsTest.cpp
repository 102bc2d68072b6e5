// The spacing actions: the language submenu rebuilt from the session's languages (at most forty,
// stale entries gone, the no-language entry ahead), the states the component reports in a list
// it is handed, and performing nudges from the steps.
#include <atomic>

#include "ActionServices.h"
#include "CmdUtils.h"
#include "CommandProcessor.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "RanvikDocumentTest.h"
#include "IActionComponent.h"
#include "IActionManager.h"
#include "IActionStateList.h"
#include "IActiveContext.h"
#include "IApplication.h"
#include "IComposeScanner.h"
#include "IDynamicMenu.h"
#include "ILanguageList.h"
#include "ISelectionUtils.h"
#include "ISession.h"
#include "ITextAttrValues.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "RanvikID.h"
#include "TextIDs.h"
#include "TextRange.h"

namespace {

// The document has one page and one frame at [36, 36, 300, 236] showing the only story. That story
// holds the two paragraphs "One" and "Two", so the tests have text to select and a space before to
// read back.
constexpr const char* kDocument =
    "spreads:\n"
    "  - pages: [{}]\n"
    "    items:\n"
    "      - {type: spline, bounds: [36, 36, 300, 236], frameKind: 4, story: 1}\n"
    "stories:\n"
    "  - text: \"One\\nTwo\"\n";

/// A state list as the host hands one over, made by hand.
class StateList : public IActionStateList {
public:
    // Only the state-list and unknown IIDs are answered. Each answer adds a reference, which the
    // caller's InterfacePtr later drops, so the count stays balanced.
    IPMUnknown* QueryInterface(PMIID iid) const override {
        if (iid != IID_IACTIONSTATELIST && iid != IID_IUNKNOWN) return nullptr;
        AddRef();
        return const_cast<StateList*>(this);
    }
    void AddRef() const override { ++count_; }
    // The count starts at 1 for the creator, and reaching zero deletes the object. The list must
    // therefore be made with new and handed to an InterfacePtr that drops that first reference, as
    // the tests do.
    void Release() const override {
        if (--count_ == 0) delete this;
    }
    // AddAction grows all three vectors together, so index n names the same entry in each. No
    // accessor checks n, so n must stay below Length().
    int32 Length() const override { return static_cast<int32>(actions_.size()); }
    ActionID GetNthAction(int32 n) const override { return actions_[n]; }
    int16 GetNthActionState(int32 n) const override { return states_[n]; }
    void SetNthActionState(int32 n, int16 state) override { states_[n] = state; }
    PMString GetNthActionName(int32 n) const override { return titles_[n]; }
    void SetNthActionName(int32 n, const PMString& title) override { titles_[n] = title; }
    void AddAction(ActionID action, int16 state = kEnabledAction) override {
        actions_.push_back(action);
        states_.push_back(state);
        // Each entry starts with the title "pre-filled". A title that still reads so afterwards
        // was left alone by the component.
        titles_.push_back(PMString("pre-filled", PMString::kNoTranslate));
    }

private:
    // The count is mutable because AddRef and Release are const.
    mutable std::atomic<int> count_{1};
    std::vector<ActionID> actions_;
    std::vector<int16> states_;
    std::vector<PMString> titles_;
};

class RanvikActionsTest : public RanvikDocumentTest {
protected:
    // Each test opens the fixture document afresh through OpenDocument.
    void SetUp() override { OpenDocument("ranvik-actions", kDocument); }
    static InterfacePtr<IActionManager> Actions() {
        InterfacePtr<IApplication> application(GetExecutionContextSession()->QueryApplication());
        return InterfacePtr<IActionManager>(application->QueryActionManager());
    }
    // The component comes back as a raw pointer. Callers wrap it in an InterfacePtr with
    // UseDefaultIID, which queries the interface they need.
    static IPMUnknown* Component() { return pagehost::action::ActionComponent(kRanvikActionComponentBoss); }
    // The language menu is rebuilt on request only. The tests call this after each change to the
    // session's languages, before reading actions or items.
    static void Rebuild() {
        InterfacePtr<IDynamicMenu> menu(Component(), UseDefaultIID());
        ASSERT_TRUE(menu);
        menu->RebuildMenu(kRanvikLanguageMenuActionID, nullptr);
    }
    /// The language items as the menus hold them: (action offset, position).
    static std::vector<std::pair<uint32, double>> Items() {
        std::vector<std::pair<uint32, double>> items;
        for (const auto& place :
             pagehost::action::MenuItems({kRanvikPalettePopupMenuKey, kRanvikLanguageMenuItemKey})) {
            if (place.action == kRanvikLanguageMenuActionID) continue;  // the dynamic entry itself
            items.emplace_back(place.action.Get() - kRanvikFirstLanguageActionID.Get(), place.position);
        }
        return items;
    }
    static int32 CountLanguageActions() {
        int32 count = 0;
        // This counts the registered IDs among forty consecutive ones (0x11B48B − 0x11B464 + 1 =
        // 40), so 40 is the most it can report.
        for (uint32 id = 0x11B464; id <= 0x11B48B; ++id)
            count += Actions()->IsValidAction(ActionID(id)) ? 1 : 0;
        return count;
    }
    // The language is added by processing a copy-language command on the workspace, which leaves
    // an undo step. The first test's Undo removes the language again.
    static void AddSessionLanguage(const std::string& name) {
        InterfacePtr<IWorkspace> workspace(GetExecutionContextSession()->QueryWorkSpace());
        InterfacePtr<ICommand> copy(CmdUtils::CreateCommand(kCopyLanguageCmdBoss));
        InterfacePtr<ILanguage> data(copy, IID_ILANGUAGE);
        copy->SetItemList(UIDList(GetUIDRef(workspace)));
        data->Set(PMString(name.c_str(), PMString::kNoTranslate), kTrue);
        ASSERT_EQ(CmdUtils::ProcessCommand(copy), kSuccess);
    }
};

TEST_F(RanvikActionsTest, TheLanguageMenuFollowsTheListUpToForty) {
    // The host's seven: "[No Language]" first, shown ahead of the others at 90.
    Rebuild();
    std::vector<std::pair<uint32, double>> items = Items();
    ASSERT_EQ(items.size(), 7u);
    EXPECT_EQ(items[0], std::make_pair(0u, 90.0));
    EXPECT_EQ(items[1], std::make_pair(1u, 100.0));
    EXPECT_EQ(items[6], std::make_pair(6u, 100.0));
    PMString title = Actions()->GetActionName(kRanvikFirstLanguageActionID);
    EXPECT_EQ(title.GetUTF8String(), "No Language");
    EXPECT_FALSE(title.IsTranslatable());
    EXPECT_EQ(Actions()->GetActionName(ActionID(0x11B465)).GetUTF8String(), "English: USA");

    // One more, then one less again: its action and item go.
    AddSessionLanguage("Danish");
    Rebuild();
    EXPECT_EQ(CountLanguageActions(), 8);
    ASSERT_TRUE(pagehost::cmd::Undo());
    Rebuild();
    EXPECT_EQ(CountLanguageActions(), 7);
    EXPECT_FALSE(Actions()->IsValidAction(ActionID(0x11B46B)));
    EXPECT_EQ(Items().size(), 7u);

    // Forty-five: forty actions and items, none for the last five.
    for (int32 n = 0; n < 38; ++n) AddSessionLanguage("Language " + std::to_string(n));
    Rebuild();
    EXPECT_EQ(CountLanguageActions(), 40);
    EXPECT_EQ(Items().size(), 40u);
    EXPECT_EQ(Actions()->GetActionName(ActionID(0x11B48B)).GetUTF8String(), "Language 32");
}

TEST_F(RanvikActionsTest, StatesComeFromTheSelectionAndForeignActionsAreDisabled) {
    Rebuild();
    SelectText(0, 0, 3);
    InterfacePtr<IActionComponent> component(Component(), UseDefaultIID());
    ASSERT_TRUE(component);
    // Every entry starts enabled, so any other state was set by UpdateActionStates. The expected
    // array pairs with ids by index, and std::hex prints the failing ID.
    InterfacePtr<StateList> list(new StateList);
    const uint32 ids[] = {0x11B40B, 0x11B423, 0x11B429, 0x11B42C, 0x11B42E,
                          0x11B432, 0x123456, 0x11B464, 0x11B465};
    for (const uint32 id : ids) list->AddAction(ActionID(id), kEnabledAction);
    component->UpdateActionStates(Context(), list.get());
    const int16 expected[] = {kEnabledAction,       kEnabledAction, kEnabledAction,
                              kEnabledAction,       kEnabledAction, kDisabled_Unselected,
                              kDisabled_Unselected, kEnabledAction, kEnabledAndChecked};
    for (int32 n = 0; n < list->Length(); ++n)
        EXPECT_EQ(list->GetNthActionState(n), expected[n]) << std::hex << ids[n];
    // The renamed titles reach the entries of this showing.
    EXPECT_EQ(list->GetNthActionName(1).GetUTF8String(), "Decrease by 1%");
    EXPECT_EQ(list->GetNthActionName(2).GetUTF8String(), "pre-filled");
}

TEST_F(RanvikActionsTest, NudgesAddTheirShareOfTheStep) {
    // The space-before step is set to 6 through its command before any nudge.
    InterfacePtr<ICommand> step(CmdUtils::CreateCommand(kRanvikSetSpaceBeforeCmdBoss));
    InterfacePtr<IRealNumberData> value(step, UseDefaultIID());
    value->Set(6);
    CmdUtils::ProcessCommand(step);
    SelectText(0, 0, 2);
    struct Case {
        uint32 action;
        double spaceBefore;
    };
    // The values run 1.8, 7.8, 67.8, 7.8, 6. After the first, the changes are +6, +60, −60 and
    // −1.8, that is 1, 10, −10 and −0.3 times the step of 6.
    const Case cases[] = {{0x11B40B, 1.8}, {0x11B40C, 7.8}, {0x11B40D, 67.8}, {0x11B410, 7.8}, {0x11B40E, 6}};
    for (const Case& c : cases) {
        Actions()->PerformAction(Context(), ActionID(c.action));
        EXPECT_NEAR(RealAt(kTextAttrSpaceBeforeBoss, 0, 0), c.spaceBefore, 1e-9) << std::hex << c.action;
    }
    // A language item applies its entry of the list.
    Rebuild();
    // The menu is rebuilt first so the language actions exist. A fresh list then reports the
    // performed item as checked.
    Actions()->PerformAction(Context(), ActionID(0x11B468));  // "French"
    InterfacePtr<IActionComponent> component(Component(), UseDefaultIID());
    InterfacePtr<StateList> list(new StateList);
    list->AddAction(ActionID(0x11B468));
    component->UpdateActionStates(Context(), list.get());
    EXPECT_EQ(list->GetNthActionState(0), kEnabledAndChecked);
}

}  // namespace
