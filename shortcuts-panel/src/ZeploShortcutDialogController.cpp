/*
 * Runs the edit-shortcut dialog. Initialization clears the shortcut and assigned texts and fills
 * the context drop-down from the shortcut manager, preselecting the default context. Applying
 * parses the typed text, checks the chosen context is among the manager's contexts, frees the
 * combination in that context, and adds it to the dialog's action before notifying with
 * ShortcutsChanged. Validation accepts everything, so input that cannot be used is dropped
 * silently on apply.
 */
#include "ZeploShortcutDialogController.h"

#include "ActionDefs.h"
#include "DataInterfaces.h"
#include "IControlView.h"
#include "IDropDownListController.h"
#include "IPanelControlData.h"
#include "IShortcutManager.h"
#include "IShortcutUtils.h"
#include "IStringListControlData.h"
#include "InterfacePtr.h"
#include "UIIDs.h"
#include "ZeploHost.h"
#include "ZeploID.h"

void ZeploShortcutDialogController::InitializeDialogFields(IActiveContext* context) {
    CDialogController::InitializeDialogFields(context);
    SetTextControlData(kZeploShortcutFieldWidgetID, PMString());
    SetTextControlData(kZeploAssignedTextWidgetID, PMString());
    IPanelControlData* panel = GetPanel();
    InterfacePtr<IStringListControlData> contexts(
        panel ? panel->FindWidget(kZeploContextListWidgetID) : nullptr, IID_ISTRINGLISTCONTROLDATA);
    InterfacePtr<IDropDownListController> choice(contexts, IID_IDROPDOWNLISTCONTROLLER);
    InterfacePtr<IShortcutManager> shortcuts(zeplo::QueryShortcutManager());
    if (!contexts || !choice || !shortcuts) return;
    contexts->Clear(kFalse, kFalse);
    for (int32 n = 0; n < shortcuts->GetNumContexts(); ++n) {
        PMString name = shortcuts->GetNthContextName(n);
        // The names are marked not translatable, so the list keeps the exact context names that
        // ApplyDialogFields compares against.
        name.SetTranslatable(kFalse);
        contexts->AddString(name);
    }
    // When the default context is not listed, nothing is preselected, and applying changes nothing
    // until a context is chosen.
    const int32 preset = contexts->GetIndex(PMString(kDefaultShortcutContext, PMString::kNoTranslate));
    if (preset >= 0) choice->Select(preset, kTrue, kFalse);
}

WidgetID ZeploShortcutDialogController::ValidateDialogFields(IActiveContext*) { return kInvalidWidgetID; }

void ZeploShortcutDialogController::ApplyDialogFields(IActiveContext*, const WidgetID&) {
    InterfacePtr<IActionIDData> target(this, IID_IACTIONIDDATA);
    InterfacePtr<IShortcutManager> shortcuts(zeplo::QueryShortcutManager());
    InterfacePtr<IShortcutUtils> texts(zeplo::QueryShortcutUtils());
    IPanelControlData* panel = GetPanel();
    InterfacePtr<IStringListControlData> contexts(
        panel ? panel->FindWidget(kZeploContextListWidgetID) : nullptr, IID_ISTRINGLISTCONTROLDATA);
    InterfacePtr<IDropDownListController> choice(contexts, IID_IDROPDOWNLISTCONTROLLER);
    if (!target || !shortcuts || !texts || !contexts || !choice) return;
    const ActionID action = target->Get();
    const int32 chosen = choice->GetSelected();
    VirtualKey key;
    int32 modifiers = 0;
    const PMString text = GetTextControlData(kZeploShortcutFieldWidgetID);
    // An empty or unreadable text, no context or no command would assign nothing sensible: the
    // combination stays where it is.
    if (action == kInvalidActionID || chosen < 0 || text.IsEmpty() ||
        !texts->ParseShortcutString(text, &key, &modifiers))
        return;
    const PMString context = contexts->GetString(chosen);
    // The chosen name must equal one of the manager's current context names; otherwise the
    // shortcuts are left untouched.
    bool known = false;
    for (int32 n = 0; n < shortcuts->GetNumContexts(); ++n)
        known = known || shortcuts->GetNthContextName(n) == context;
    if (!known) return;
    // The combination is removed from whichever command held it in this context before being
    // added, so it moves to this command. If this command already held it, it is removed and added
    // back.
    if (shortcuts->GetActionFromShortcut(context, key, modifiers) != kInvalidActionID)
        shortcuts->RemoveShortcut(context, key, modifiers);
    shortcuts->AddShortcut(action, context, key, modifiers);
    shortcuts->ShortcutsChanged();
}
