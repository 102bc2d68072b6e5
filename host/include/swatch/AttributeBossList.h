#pragma once
// An ordered list of attribute bosses (graphic or text attributes), at most one per class (and
// per effect code for effect colours). The list holds one reference on each.
#include <vector>

#include "types/IDs.h"
#include "object/IPMUnknown.h"
#include "types/PMTypes.h"

class AttributeBossList {
public:
    AttributeBossList() = default;
    AttributeBossList(const AttributeBossList& other);
    AttributeBossList& operator=(const AttributeBossList& other);
    ~AttributeBossList();

    int32 CountBosses() const { return static_cast<int32>(bosses_.size()); }
    /// Attribute `index` as `iid` (adopt it); null out of range or without `iid`.
    IPMUnknown* QueryBossN(int32 index, PMIID iid) const;
    ClassID GetClassIDN(int32 index) const;
    /// The attribute of class `cls` as `iid` (adopt it); null when the list has none.
    IPMUnknown* QueryByClassID(ClassID cls, PMIID iid) const;
    bool16 ContainsClass(ClassID cls) const;
    /// Adds `attribute` (taking a reference), replacing one of the same class (and effect code).
    void ApplyAttribute(const IPMUnknown* attribute);
    /// Removes every attribute of class `cls`.
    void ClearOverride(ClassID cls);
    void ClearAllOverrides();

private:
    std::vector<IPMUnknown*> bosses_;
};
