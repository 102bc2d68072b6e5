/*
 * Maps action IDs and panel rows to the slot families declared in the header, and finds a family's
 * slot from the action's offset past the family's first apply or assign ID. Layer and swatch
 * actions name their family by ID alone. The style assign and remove actions are shared by the
 * five style kinds, so the row's host class picks the family.
 */
#include "KestrinToolsSlotFamily.h"

#include <cstring>

#include "IDataBase.h"

// Prefix length plus two digits: "Character Style " has 16 characters, so its cut length is 18.
int32 KestrinToolsSlotFamily::CutLength() const { return static_cast<int32>(std::strlen(applyPrefix)) + 2; }

const KestrinToolsSlotFamily* KestrinToolsStyleFamilyOfRow(const IPMUnknown* widget) {
    if (!widget) return nullptr;
    const uint32 rowClass = GetClass(widget).Get();
    // Searched in key order and the first matching row class wins; layers and swatches are not in
    // this table, so they never match here.
    for (const KestrinToolsSlotFamily& family : kKestrinStyleFamilies)
        if (family.rowClass == rowClass) return &family;
    return nullptr;
}

const KestrinToolsSlotFamily* KestrinToolsFamilyOfApply(ActionID action, int32& slot) {
    // Writes `slot` only when the action falls in the family's range, so on a null result `slot`
    // keeps whatever the caller passed in.
    const auto inFamily = [&](const KestrinToolsSlotFamily& family) {
        if (action.Get() < family.firstApply || action.Get() >= family.firstApply + kKestrinSlotCount)
            return false;
        slot = static_cast<int32>(action.Get() - family.firstApply);
        return true;
    };
    if (inFamily(kKestrinLayerFamily)) return &kKestrinLayerFamily;
    if (inFamily(kKestrinSwatchFamily)) return &kKestrinSwatchFamily;
    for (const KestrinToolsSlotFamily& family : kKestrinStyleFamilies)
        if (inFamily(family)) return &family;
    return nullptr;
}

namespace {

bool InSlots(ActionID action, uint32 first) {
    return action.Get() >= first && action.Get() < first + static_cast<uint32>(kKestrinSlotCount);
}

}  // namespace

bool KestrinToolsIsAssignAction(ActionID action) {
    return InSlots(action, kKestrinLayerFamily.firstAssign) ||
           InSlots(action, kKestrinSwatchFamily.firstAssign) ||
           InSlots(action, kKestrinAssignStyleFirstActionID.Get());
}

const KestrinToolsSlotFamily* KestrinToolsFamilyOfAssign(ActionID action, const IPMUnknown* widget,
                                                         int32& slot) {
    const KestrinToolsSlotFamily* family = nullptr;
    if (InSlots(action, kKestrinLayerFamily.firstAssign))
        family = &kKestrinLayerFamily;
    else if (InSlots(action, kKestrinSwatchFamily.firstAssign))
        family = &kKestrinSwatchFamily;
    else if (InSlots(action, kKestrinAssignStyleFirstActionID.Get()))
        family = KestrinToolsStyleFamilyOfRow(widget);
    // All style families share one first assign ID, so the offset is the same whichever row family
    // was chosen: the third assign action, first + 2, gives slot 2.
    if (family) slot = static_cast<int32>(action.Get() - family->firstAssign);
    return family;
}

const KestrinToolsSlotFamily* KestrinToolsFamilyOfRemove(ActionID action, const IPMUnknown* widget) {
    if (action.Get() == kKestrinLayerFamily.remove) return &kKestrinLayerFamily;
    if (action.Get() == kKestrinSwatchFamily.remove) return &kKestrinSwatchFamily;
    // The style remove items take their kind from the row, not from their own ID.
    const uint32 firstStyleRemove = kKestrinStyleFamilies[0].remove;
    // Inclusive range from the first to the fifth style family's remove ID; character and
    // paragraph share the first of these IDs.
    if (action.Get() >= firstStyleRemove && action.Get() <= kKestrinStyleFamilies[4].remove)
        return KestrinToolsStyleFamilyOfRow(widget);
    return nullptr;
}
