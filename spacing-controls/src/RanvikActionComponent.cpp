/*
 * Carries out the spacing controls' menu and shortcut actions and sets their menu states. Action
 * IDs fall into ranges: a block of language actions that index the workspace language list, and a
 * block of nudge actions split into four attribute groups followed by word spacing. Single toggles
 * and two fits make up the rest. DoAction applies each action through RanvikTextAttributeUtils,
 * the option suite or the selection suite, then refreshes the matching control of the open panel.
 * UpdateActionStates sets each listed action's state from the same getters.
 */
#include "RanvikActionComponent.h"

#include "CreateObject.h"
#include "IActionManager.h"
#include "IActionStateList.h"
#include "IActiveContext.h"
#include "IApplication.h"
#include "IDocument.h"
#include "ILanguageList.h"
#include "IPanelControlData.h"
#include "IPanelMgr.h"
#include "IRanvikNudgePrefs.h"
#include "IRanvikSelectionSuite.h"
#include "ISelectionOptionSuite.h"
#include "ISession.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "RanvikID.h"
#include "RanvikTextAttributeUtils.h"
#include "SelectionIDs.h"
#include "TextIDs.h"
#include "PlugIn.h"

namespace Utils = RanvikTextAttributeUtils;

namespace {

/// The index of a language action in the workspace's list; -1 for any other action.
int32 LanguageIndex(ActionID action) {
    // Widened to int64 so an ID below the first language action gives a negative index instead of
    // wrapping; e.g. the first ID plus 3 gives index 3 when the count is above 3, and -1
    // otherwise.
    const int64 index = static_cast<int64>(action.Get()) - kRanvikFirstLanguageActionID.Get();
    return index >= 0 && index < kRanvikLanguageActionCount ? static_cast<int32>(index) : -1;
}

/// Entry `index` of the session workspace's language list: its name, translated; false without
/// a workspace, list or entry.
bool LanguageName(int32 index, PMString& name) {
    ISession* session = PlugInSession();
    InterfacePtr<IWorkspace> workspace(session ? session->QueryWorkSpace() : nullptr);
    InterfacePtr<ILanguageList> languages(workspace, UseDefaultIID());
    const LanguageEntry* entry = languages ? languages->GetNthLanguage(index) : nullptr;
    if (!entry) return false;
    name = entry->GetName();
    return true;
}

/// The spacing panel when it is open (adopt it).
/// The host's option suite of the context's selection (adopt it).
ISelectionOptionSuite* QueryOptionSuite(IActiveContext* context) {
    // With no context or no selection manager there is no suite to return; forget hands the
    // adopted reference to the caller, who releases it.
    ISelectionManager* selection = context ? context->GetContextSelection() : nullptr;
    return AdoptAs<ISelectionOptionSuite>(
               selection ? selection->QueryIntegratorSuite(IID_ISELECTIONOPTIONSUITE, 0) : nullptr)
        .forget();
}

/// The nudge actions in groups of six: the attribute, the step, and the word-spacing deltas.
struct NudgeGroup {
    ClassID attribute;
    // Pointer to the prefs getter for this group's step; it is called at action time, so a changed
    // step applies at once.
    PMReal (IRanvikNudgePrefs::*step)() const;
};
constexpr int32 kNudgeGroups = 4;
const NudgeGroup kNudgeGroup[kNudgeGroups] = {
    {kTextAttrSpaceBeforeBoss, &IRanvikNudgePrefs::GetSpaceBeforeStep},
    {kTextAttrSpaceAfterBoss, &IRanvikNudgePrefs::GetSpaceAfterStep},
    {kTextAttrIndentBLBoss, &IRanvikNudgePrefs::GetLeftIndentStep},
    {kTextAttrIndentBRBoss, &IRanvikNudgePrefs::GetRightIndentStep},
};
// Step multiples for the six actions of a group, in action order: three increases, then the same
// three as decreases.
constexpr double kNudgeFactors[] = {0.3, 1.0, 10.0, -0.3, -1.0, -10.0};
// Fixed word-spacing changes, in the same order as the factors; no step preference scales them.
constexpr double kWordSpacingDeltas[] = {0.01, 0.1, 0.5, -0.01, -0.1, -0.5};

void ToggleItemFlag() {
    // Any state other than kOn switches the frames on; kOn switches them off.
    Utils::SetItemFlagOfSelectedFrames(Utils::GetItemFlagState() != Utils::kOn);
    InterfacePtr<IPanelControlData> panel(Utils::QueryPanel());
    if (panel) Utils::RefreshItemFlagSwitch(panel);
}

void ToggleSuiteOption(IActiveContext* context) {
    InterfacePtr<ISelectionOptionSuite> option(QueryOptionSuite(context));
    if (!option) return;
    // Only kOptionOn turns off; every other option value turns on.
    option->SetOption(option->GetOption() == ISelectionOptionSuite::kOptionOn
                          ? ISelectionOptionSuite::kOptionOff
                          : ISelectionOptionSuite::kOptionOn);
    InterfacePtr<IPanelControlData> panel(Utils::QueryPanel());
    if (panel) Utils::RefreshSuiteOptionSwitch(panel);
}

void Fit(ClassID attribute) {
    InterfacePtr<IRanvikSelectionSuite> suite(Utils::QueryCurrentSuite());
    if (suite) suite->FitTextToFrame(attribute);
    InterfacePtr<IPanelControlData> panel(Utils::QueryPanel());
    if (!panel) return;
    // Only a size fit refreshes the point-size field; the leading field is refreshed after either
    // fit.
    if (attribute == kTextAttrPointSizeBoss) Utils::RefreshPointSizeField(panel, suite);
    Utils::RefreshLeadingField(panel, suite);
}

}  // namespace

void RanvikActionComponent::DoAction(IActiveContext* context, ActionID action, GSysPoint, IPMUnknown*) {
    // Language actions are handled first and need no nudge preferences.
    const int32 language = LanguageIndex(action);
    if (language >= 0) {
        PMString name;
        if (LanguageName(language, name)) Utils::ApplyLanguage(name);
        return;
    }
    ISession* session = PlugInSession();
    InterfacePtr<IWorkspace> workspace(session ? session->QueryWorkSpace() : nullptr);
    InterfacePtr<IRanvikNudgePrefs> steps(workspace, UseDefaultIID());
    // Without the nudge prefs, every remaining action does nothing, toggles and fits included.
    if (!steps) return;

    const int64 nudge = static_cast<int64>(action.Get()) - kRanvikFirstNudgeActionID.Get();
    if (nudge >= 0 && nudge < kNudgeGroups * kRanvikNudgeGroupSize) {
        // For example, with kRanvikNudgeGroupSize 6 and a space-after step of 2.0, nudge 9 picks
        // group 9 / 6 = 1 and factor 9 % 6 = 3, so space after changes by 2.0 × -0.3 = -0.6.
        const NudgeGroup& group = kNudgeGroup[nudge / kRanvikNudgeGroupSize];
        const PMReal step = (steps.get()->*group.step)();
        Utils::AddToRealAttribute(group.attribute, step * kNudgeFactors[nudge % kRanvikNudgeGroupSize]);
    } else if (nudge >= kNudgeGroups * kRanvikNudgeGroupSize && action <= kRanvikLastNudgeActionID) {
        Utils::AddToWordSpacing(kWordSpacingDeltas[nudge % kRanvikNudgeGroupSize]);
    } else if (action == kRanvikLockFirstLineActionID) {
        // Same rule as the other toggles: any state but kOn becomes on.
        Utils::SetLockFirstLine(Utils::GetLockFirstLineState() != Utils::kOn);
    } else if (action == kRanvikItemFlagActionID) {
        ToggleItemFlag();
    } else if (action == kRanvikSuiteOptionActionID) {
        ToggleSuiteOption(context);
    } else if (action == kRanvikLeadingToParagraphActionID) {
        Utils::SetCompositionFlag(Utils::GetCompositionFlagState() != Utils::kOn);
    } else if (action == kRanvikFitBySizeActionID) {
        Fit(kTextAttrPointSizeBoss);
    } else if (action == kRanvikFitByLeadingActionID) {
        Fit(kTextAttrLeadBoss);
    }
}

void RanvikActionComponent::UpdateActionStates(IActiveContext* context, IActionStateList* list, GSysPoint,
                                               IPMUnknown*) {
    // Without a context or a list there is nothing to set.
    if (!context || !list) return;
    Utils::RefreshNudgeMenuNames();
    InterfacePtr<IActionManager> actions(QueryPlugInActionManager());

    // Each on/off state maps to enabled-and-checked or plain enabled, so the toggles are never
    // greyed out.
    const auto checked = [](bool on) { return on ? kEnabledAndChecked : kEnabledAction; };
    for (int32 n = 0; n < list->Length(); ++n) {
        const ActionID action = list->GetNthAction(n);
        const int32 language = LanguageIndex(action);
        if (language >= 0) {
            PMString current;
            bool16 unique = kFalse;
            Utils::GetCurrentLanguage(current, unique);
            if (!current.IsTranslated()) current.Translate();
            PMString listed;
            // Without the list or its entry the rest of the list keeps the host's states.
            if (!LanguageName(language, listed)) return;
            if (!listed.IsTranslated()) listed.Translate();
            // Checked only when one language holds over the whole selection and its translated
            // name equals the entry's.
            list->SetNthActionState(n, checked(unique && current == listed));
        } else if (action == kRanvikLockFirstLineActionID) {
            list->SetNthActionState(n, checked(Utils::GetLockFirstLineState() == Utils::kOn));
        } else if (action == kRanvikItemFlagActionID) {
            list->SetNthActionState(n, checked(Utils::GetItemFlagState() == Utils::kOn));
        } else if (action == kRanvikSuiteOptionActionID) {
            InterfacePtr<ISelectionOptionSuite> option(QueryOptionSuite(context));
            // Without an option suite the entry keeps the state the host gave it.
            if (option)
                list->SetNthActionState(n, checked(option->GetOption() == ISelectionOptionSuite::kOptionOn));
        } else if (action == kRanvikLeadingToParagraphActionID) {
            list->SetNthActionState(n, checked(Utils::GetCompositionFlagState() == Utils::kOn));
        } else if (action >= kRanvikFirstNudgeActionID && action <= kRanvikFitByLeadingActionID) {
            list->SetNthActionState(n, kEnabledAction);
            // The host titled the entries before the names changed: this showing takes the new ones.
            if (actions && action <= kRanvikLastNudgeActionID)
                list->SetNthActionName(n, actions->GetActionName(action));
        } else {
            // Any other action listed for this component is disabled.
            list->SetNthActionState(n, kDisabled_Unselected);
        }
    }
}
