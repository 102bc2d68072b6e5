/*
 * Drives the shortcut dialog in three steps called by the host. InitializeDialogFields fills in
 * the action name, the set list, the present shortcut and the context list. ValidateDialogFields
 * makes the chosen set current and offers the New Set dialog while a built-in set is current.
 * ApplyDialogFields moves the typed shortcut onto the action and writes the outcome into the
 * boss's IIntData. The static helpers are shared with the dialog's observer, which switches sets
 * while the dialog is open.
 */
#include "KestrinToolsShortcutDialogController.h"

#include "CAlert.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "IActionManager.h"
#include "IApplication.h"
#include "IDialogMgr.h"
#include "IControlView.h"
#include "IDropDownListController.h"
#include "IPanelControlData.h"
#include "ISession.h"
#include "IShortcutManager.h"
#include "IShortcutSetList.h"
#include "IShortcutUtils.h"
#include "IShowDialogUtils.h"
#include "IStringListControlData.h"
#include "InterfacePtr.h"
#include "KestrinToolsID.h"
#include "KestrinToolsNewSetZeploDialogController.h"
#include "PlugIn.h"
#include "ResourceDialog.h"
#include "StringParameters.h"

namespace {

// Set kind compared with the current set's kind: only a set of this kind passes validation, and
// any other kind is treated as built-in.
constexpr int32 kUserSet = 1;

// Copy marked not to be translated, so context and set names reach the shortcut manager exactly as
// it listed them.
PMString NotTranslated(const PMString& text) {
    PMString result(text);
    result.SetTranslatable(kFalse);
    return result;
}

}  // namespace

// The shortcut manager is taken from the plug-in's action manager; forget hands its reference to
// the caller, who must release it.
IShortcutManager* KestrinToolsShortcutDialogController::QueryShortcutManager() {
    InterfacePtr<IActionManager> actions(QueryPlugInActionManager());
    InterfacePtr<IShortcutManager> shortcuts(actions, UseDefaultIID());
    return shortcuts.forget();
}

void KestrinToolsShortcutDialogController::RunNewSetDialog() {
    IDialog* dialog = CreateResourceDialog(PlugInSession(), kKestrinToolsPlugInID, kKestrinNewSetDialogRsrcID,
                                           IDialog::kMovableModal);
    // A dialog that was not created ends the call at once; otherwise WaitForDialog blocks until
    // the New Set dialog closes, so callers read the current set only after that.
    if (!dialog) return;
    dialog->Open();
    dialog->WaitForDialog();
}

bool KestrinToolsShortcutDialogController::SelectedSetEntry(IShortcutSetList* sets,
                                                            IStringListControlData* entries,
                                                            IDropDownListController* selection,
                                                            PMString& name, int32& kind) {
    // False when the shared reader finds no selection; past that, only the separator entry is
    // rejected.
    if (!KestrinToolsNewSetZeploDialogController::SelectedSet(sets, entries, selection, name, kind))
        return false;
    // The "-" between the built-in and the user sets names no set (no user set may be called so).
    return !(kind == kUserSet && name == PMString("-", PMString::kNoTranslate) &&
             sets->GetSetIndex(name, kUserSet) < 0);
}

void KestrinToolsShortcutDialogController::InitializeDialogFields(IActiveContext* context) {
    CDialogController::InitializeDialogFields(context);
    InterfacePtr<IActionIDData> actionData(this, UseDefaultIID());
    InterfacePtr<IActionManager> actions(QueryPlugInActionManager());
    IPanelControlData* panel = GetPanel();
    // Without the caller-set action, the action manager or the panel, the fields keep what the
    // base class gave them.
    if (!actionData || !actions || !panel) return;
    const ActionID action = actionData->Get();
    SetTextControlData(kKestrinShortcutActionNameWidgetID, actions->GetActionName(action));

    // Filled by the New Set controller's FillSetList, the same routine the observer runs after a
    // new set is made.
    InterfacePtr<IShortcutSetList> sets(KestrinToolsNewSetZeploDialogController::QuerySetList());
    InterfacePtr<IStringListControlData> setEntries(panel->FindWidget(kKestrinShortcutSetListWidgetID),
                                                    UseDefaultIID());
    InterfacePtr<IDropDownListController> setSelection(setEntries, UseDefaultIID());
    KestrinToolsNewSetZeploDialogController::FillSetList(sets.get(), setEntries.get(), setSelection.get());

    // The action's present shortcut in the current set, shown as editable text; the holder field
    // starts empty.
    InterfacePtr<IShortcutUtils> texts(UtilsBoss::QueryUtils<IShortcutUtils>());
    if (texts)
        SetTextControlData(kKestrinShortcutNewShortcutWidgetID, texts->GetShortcutStringForAction(action));
    SetTextControlData(kKestrinShortcutHolderWidgetID, PMString());

    InterfacePtr<IShortcutManager> shortcuts(actions, UseDefaultIID());
    InterfacePtr<IStringListControlData> contexts(panel->FindWidget(kKestrinShortcutContextWidgetID),
                                                  UseDefaultIID());
    InterfacePtr<IDropDownListController> contextSelection(contexts, UseDefaultIID());
    if (!shortcuts || !contexts || !contextSelection) return;
    // The context list is rebuilt each time the dialog opens, with names left untranslated because
    // ApplyDialogFields passes the selected string straight back to the manager as a context name.
    contexts->Clear(kFalse, kFalse);
    for (int32 i = 0; i < shortcuts->GetNumContexts(); ++i)
        contexts->AddString(NotTranslated(shortcuts->GetNthContextName(i)));
    const int32 defaultContext =
        contexts->GetIndex(PMString(kDefaultShortcutContext, PMString::kNoTranslate));
    // If the default context is not listed, nothing is selected, and ApplyDialogFields then finds
    // no context and changes no shortcut.
    if (defaultContext >= 0) contextSelection->Select(defaultContext, kTrue, kFalse);
}

// Example: the person picks a built-in set and it becomes current. The alert asks to copy it, and
// on Yes the New Set dialog runs. If a user set is current afterwards the fields pass; otherwise
// the set list is returned as the invalid widget and the dialog stays open.
WidgetID KestrinToolsShortcutDialogController::ValidateDialogFields(IActiveContext*) {
    InterfacePtr<IShortcutSetList> sets(KestrinToolsNewSetZeploDialogController::QuerySetList());
    IPanelControlData* panel = GetPanel();
    if (!sets || !panel) return kKestrinShortcutSetListWidgetID;
    InterfacePtr<IStringListControlData> entries(panel->FindWidget(kKestrinShortcutSetListWidgetID),
                                                 UseDefaultIID());
    InterfacePtr<IDropDownListController> selection(entries, UseDefaultIID());
    PMString name;
    int32 kind = 0;
    // The set is switched only when the selection differs from the current set by name or kind.
    if (SelectedSetEntry(sets.get(), entries.get(), selection.get(), name, kind) &&
        (name != sets->GetCurrentSetName() || kind != sets->GetCurrentSetKind()))
        sets->SetCurrentSet(name, kind);
    if (sets->GetCurrentSetKind() == kUserSet) return kInvalidWidgetID;

    const PMString current = NotTranslated(sets->GetCurrentSetName());
    PMString message("#ZK#11ADkKestrinToolsCantModifyDefaultSetAlertKey");
    StringUtils::ReplaceStringParameters(&message, current, current);
    // Button 1 is Yes; any other answer leaves the dialog open with the set list flagged.
    if (CAlert::ModalAlert(message, PMString("Yes"), PMString("No"), PMString(), 1, CAlert::kNoteIcon) != 1)
        return kKestrinShortcutSetListWidgetID;
    RunNewSetDialog();
    return sets->GetCurrentSetKind() == kUserSet ? kInvalidWidgetID : kKestrinShortcutSetListWidgetID;
}

void KestrinToolsShortcutDialogController::ApplyDialogFields(IActiveContext*, const WidgetID&) {
    InterfacePtr<IActionIDData> actionData(this, UseDefaultIID());
    InterfacePtr<IShortcutManager> shortcuts(QueryShortcutManager());
    InterfacePtr<IShortcutUtils> texts(UtilsBoss::QueryUtils<IShortcutUtils>());
    if (!actionData || !shortcuts || !texts) return;
    const ActionID action = actionData->Get();

    const PMString oldText = texts->GetShortcutStringForAction(action);
    PMString oldContext;
    VirtualKey oldKey;
    int32 oldModifiers = 0;
    // Only the action's first shortcut is read; hadShortcut stays false when the action has none
    // in the current set, so no old key is removed below.
    const bool hadShortcut = !oldText.IsEmpty() && shortcuts->GetNthShortcutForAction(action, 0, &oldContext,
                                                                                      &oldKey, &oldModifiers);

    const PMString newText = GetTextControlData(kKestrinShortcutNewShortcutWidgetID);
    PMString newContext;
    if (IPanelControlData* panel = GetPanel()) {
        InterfacePtr<IStringListControlData> contexts(panel->FindWidget(kKestrinShortcutContextWidgetID),
                                                      UseDefaultIID());
        InterfacePtr<IDropDownListController> selection(contexts, UseDefaultIID());
        if (contexts && selection && selection->GetSelected() >= 0)
            newContext = NotTranslated(contexts->GetString(selection->GetSelected()));
    }

    VirtualKey newKey;
    int32 newModifiers = 0;
    // Example: old Ctrl+K in context A, typed Ctrl+K with context B selected gives true; the same
    // text in the same context gives false and nothing is touched.
    const bool changed = !newText.IsEmpty() && (newText != oldText || newContext != oldContext);
    // A text that names no key or a missing context would take the old shortcut away and give
    // nothing in return, so the assignment is left as it was.
    if (changed && !newContext.IsEmpty() && texts->ParseShortcutString(newText, &newKey, &newModifiers)) {
        // The old key is removed only while it still maps to an action. The new key is then freed
        // from whichever action held it, so after AddShortcut it belongs to this action alone.
        if (hadShortcut &&
            shortcuts->GetActionFromShortcut(oldContext, oldKey, oldModifiers) != kInvalidActionID)
            shortcuts->RemoveShortcut(oldContext, oldKey, oldModifiers);
        if (shortcuts->GetActionFromShortcut(newContext, newKey, newModifiers) != kInvalidActionID)
            shortcuts->RemoveShortcut(newContext, newKey, newModifiers);
        shortcuts->AddShortcut(action, newContext, newKey, newModifiers);
        shortcuts->ShortcutsChanged();
    }

    // Writing 0 under this key turns the offer off: Assign in the slot actions opens this dialog
    // only while the value is non-zero.
    if (GetTriStateControlData(kKestrinShortcutDontShowAgainWidgetID)) {
        InterfacePtr<IShowDialogUtils> showDialog(UtilsBoss::QueryUtils<IShowDialogUtils>());
        if (showDialog) showDialog->SetShowDialog(kKestrinShortcutDialogShowKey, 0);
    }

    // Outcome 2 is written whenever the managers exist, even if no shortcut changed; OfferShortcut
    // then keeps the set this dialog made current.
    InterfacePtr<IIntData> outcome(this, UseDefaultIID());
    if (outcome) outcome->Set(kKestrinShortcutDialogApplied);
}
