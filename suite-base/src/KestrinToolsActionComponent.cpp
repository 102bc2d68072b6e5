#include "KestrinToolsActionComponent.h"

#include "IKestrinToolsAction2String.h"
#include "InterfacePtr.h"
#include "KestrinToolsActionStates.h"
#include "KestrinToolsLayerCommands.h"
#include "KestrinToolsLayoutCommands.h"
#include "KestrinToolsSlotActions.h"
#include "KestrinToolsSlotFamily.h"

namespace {

bool InSlots(uint32 id, uint32 first) { return id >= first && id < first + kKestrinSlotCount; }

}  // namespace

void KestrinToolsActionComponent::UpdateActionStates(IActiveContext* context, IActionStateList* list,
                                                     GSysPoint, IPMUnknown* widget) {
    InterfacePtr<IKestrinToolsAction2String> store(this, UseDefaultIID());
    KestrinToolsActionStates::Update(context, list, widget, store.get());
}

void KestrinToolsActionComponent::DoAction(IActiveContext* context, ActionID action, GSysPoint,
                                           IPMUnknown* widget) {
    InterfacePtr<IKestrinToolsAction2String> store(this, UseDefaultIID());
    const uint32 id = action.Get();
    int32 slot = 0;
    if (const KestrinToolsSlotFamily* family = KestrinToolsFamilyOfApply(action, slot)) {
        KestrinToolsSlotActions::Apply(context, *family, slot, store.get());
    } else if (InSlots(id, kKestrinLayerFamily.firstAssign) ||
               InSlots(id, kKestrinSwatchFamily.firstAssign) ||
               InSlots(id, kKestrinAssignStyleFirstActionID.Get())) {
        const KestrinToolsSlotFamily* assigned =
            InSlots(id, kKestrinLayerFamily.firstAssign)    ? &kKestrinLayerFamily
            : InSlots(id, kKestrinSwatchFamily.firstAssign) ? &kKestrinSwatchFamily
                                                            : KestrinToolsStyleFamilyOfRow(widget);
        if (assigned)
            KestrinToolsSlotActions::Assign(*assigned, static_cast<int32>(id - assigned->firstAssign), widget,
                                            store.get());
        KestrinToolsSlotActions::SendActionsChanged();
    } else if (id == kKestrinLayerFamily.remove) {
        KestrinToolsSlotActions::Remove(kKestrinLayerFamily, widget, store.get());
    } else if (id == kKestrinSwatchFamily.remove) {
        KestrinToolsSlotActions::Remove(kKestrinSwatchFamily, widget, store.get());
    } else if (id >= 0x11AD92 && id <= 0x11AD95) {
        // The style remove items share their kind with the row, not with their own ID.
        if (const KestrinToolsSlotFamily* family = KestrinToolsStyleFamilyOfRow(widget))
            KestrinToolsSlotActions::Remove(*family, widget, store.get());
    } else if (id >= 0x11AD9E && id <= 0x11ADA8) {
        KestrinToolsLayerCommands::Perform(context, action);
    } else {
        KestrinToolsLayoutCommands::Perform(context, action);
    }
}
