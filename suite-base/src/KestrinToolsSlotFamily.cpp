#include "KestrinToolsSlotFamily.h"

#include <cstring>

#include "IDataBase.h"

int32 KestrinToolsSlotFamily::CutLength() const { return static_cast<int32>(std::strlen(applyPrefix)) + 2; }

const KestrinToolsSlotFamily* KestrinToolsStyleFamilyOfRow(const IPMUnknown* widget) {
    if (!widget) return nullptr;
    const uint32 rowClass = GetClass(widget).Get();
    for (const KestrinToolsSlotFamily& family : kKestrinStyleFamilies)
        if (family.rowClass == rowClass) return &family;
    return nullptr;
}

const KestrinToolsSlotFamily* KestrinToolsFamilyOfApply(ActionID action, int32& slot) {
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
