/*
 * Serves the suite's actions on the action-component boss, passing the boss's own slot store to
 * every handler. DoAction routes an action to the first test that matches, in this order: apply
 * slot, assign slot, remove slot, the layer command range, and otherwise layout commands.
 */
#include "KestrinToolsActionComponent.h"

#include "IKestrinToolsAction2String.h"
#include "InterfacePtr.h"
#include "KestrinToolsActionStates.h"
#include "KestrinToolsLayerCommands.h"
#include "KestrinToolsLayoutCommands.h"
#include "KestrinToolsSlotActions.h"
#include "KestrinToolsSlotFamily.h"

void KestrinToolsActionComponent::UpdateActionStates(IActiveContext* context, IActionStateList* list,
                                                     GSysPoint, IPMUnknown* widget) {
    InterfacePtr<IKestrinToolsAction2String> store(this, UseDefaultIID());
    KestrinToolsActionStates::Update(context, list, widget, store.get());
}

void KestrinToolsActionComponent::DoAction(IActiveContext* context, ActionID action, GSysPoint,
                                           IPMUnknown* widget) {
    InterfacePtr<IKestrinToolsAction2String> store(this, UseDefaultIID());
    // Filled by KestrinToolsFamilyOfApply or KestrinToolsFamilyOfAssign with the slot index within
    // the family.
    int32 slot = 0;
    if (const KestrinToolsSlotFamily* family = KestrinToolsFamilyOfApply(action, slot)) {
        KestrinToolsSlotActions::Apply(context, *family, slot, store.get());
    } else if (KestrinToolsIsAssignAction(action)) {
        if (const KestrinToolsSlotFamily* assigned = KestrinToolsFamilyOfAssign(action, widget, slot))
            KestrinToolsSlotActions::Assign(*assigned, slot, widget, store.get());
        // Runs even when no family matched the assign action.
        KestrinToolsSlotActions::SendActionsChanged();
    } else if (const KestrinToolsSlotFamily* removed = KestrinToolsFamilyOfRemove(action, widget)) {
        KestrinToolsSlotActions::Remove(*removed, widget, store.get());
    } else if (action.Get() >= 0x11AD9E && action.Get() <= 0x11ADA8) {
        KestrinToolsLayerCommands::Perform(context, action);
    } else {
        KestrinToolsLayoutCommands::Perform(context, action);
    }
}
