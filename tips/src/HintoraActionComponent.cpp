/*
 * Enables every entry of the state list it is given, whatever its action, and runs only the
 * show-tips action, which opens the tips dialog; any other action ID is ignored, and a null list
 * is left alone.
 */
#include "HintoraActionComponent.h"

#include "HintoraID.h"
#include "HintoraTipDialog.h"
#include "IActionStateList.h"

void HintoraActionComponent::UpdateActionStates(IActiveContext*, IActionStateList* list, GSysPoint,
                                                IPMUnknown*) {
    if (!list) return;
    for (int32 n = 0; n < list->Length(); ++n) list->SetNthActionState(n, kEnabledAction);
}

void HintoraActionComponent::DoAction(IActiveContext*, ActionID action, GSysPoint, IPMUnknown*) {
    if (action == kHintoraShowTipsActionID) HintoraTipDialog::Open();
}
