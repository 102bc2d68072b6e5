// AttributeBossList: the ordered attribute lists of graphic and text attributes.
#include "swatch/AttributeBossList.h"

#include <algorithm>

#include "database/IDataBase.h"
#include "object/HostIDs.h"
#include "object/InterfacePtr.h"
#include "swatch/GraphicAttrTypes.h"

namespace {

// Null when the boss has no IGraphicAttrValue interface.
const GraphicAttrValue* ValueOfBoss(const IPMUnknown* boss) {
    InterfacePtr<IGraphicAttrValue> value(boss, IID_IGRAPHICATTRVALUE);
    return value ? &value->Get() : nullptr;
}

// Two bosses fill the same slot when their classes match and, if both carry graphic values, their
// codes match too. If either carries no value, the class alone decides.
bool SameSlot(const IPMUnknown* a, const IPMUnknown* b) {
    if (::GetClass(a) != ::GetClass(b)) return false;
    const GraphicAttrValue* va = ValueOfBoss(a);
    const GraphicAttrValue* vb = ValueOfBoss(b);
    return !va || !vb || va->code == vb->code;
}

// Graphic values compare with GraphicAttrValue's operator==, which has a tolerance for reals.
// Other bosses fall back to a's IAttrValueCompare, and the result is false when a lacks it.
bool EqualValues(const IPMUnknown* a, const IPMUnknown* b, IDataBase* db) {
    if (!SameSlot(a, b)) return false;
    const GraphicAttrValue* va = ValueOfBoss(a);
    const GraphicAttrValue* vb = ValueOfBoss(b);
    if (va && vb) return *va == *vb;
    InterfacePtr<IAttrValueCompare> compare(a, UseDefaultIID());
    return compare && compare->IsEqualValue(b, db);
}

}  // namespace

// The copy shares the same bosses and takes one reference to each.
AttributeBossList::AttributeBossList(const AttributeBossList& other) : bosses_(other.bosses_) {
    for (IPMUnknown* boss : bosses_) boss->AddRef();
}

AttributeBossList& AttributeBossList::operator=(const AttributeBossList& other) {
    if (this == &other) return *this;
    // References to the incoming bosses are taken before the old ones are released, so a boss held
    // by both lists stays alive.
    for (IPMUnknown* boss : other.bosses_) boss->AddRef();
    ClearAllOverrides();
    bosses_ = other.bosses_;
    return *this;
}

AttributeBossList::~AttributeBossList() { ClearAllOverrides(); }

// An index outside 0 to CountBosses()-1 gives null rather than a read past the vector.
IPMUnknown* AttributeBossList::QueryBossN(int32 index, PMIID iid) const {
    if (index < 0 || index >= CountBosses()) return nullptr;
    return bosses_[static_cast<size_t>(index)]->QueryInterface(iid);
}

ClassID AttributeBossList::GetClassIDN(int32 index) const {
    if (index < 0 || index >= CountBosses()) return kInvalidClass;
    return ::GetClass(bosses_[static_cast<size_t>(index)]);
}

// Only the first boss of the class is queried; null when none is held.
IPMUnknown* AttributeBossList::QueryByClassID(ClassID cls, PMIID iid) const {
    for (IPMUnknown* boss : bosses_) {
        if (::GetClass(boss) == cls) return boss->QueryInterface(iid);
    }
    return nullptr;
}

bool16 AttributeBossList::ContainsClass(ClassID cls) const {
    return std::any_of(bosses_.begin(), bosses_.end(), [&](IPMUnknown* b) { return ::GetClass(b) == cls; });
}

bool16 AttributeBossList::ContainsExact(const IPMUnknown* attribute, IDataBase* db) const {
    if (!attribute) return kFalse;
    // Compares through the attribute's IUnknown so that each held boss is matched against a boss
    // rather than against some other interface.
    InterfacePtr<IPMUnknown> boss(attribute->QueryInterface(IID_IUNKNOWN));
    return std::any_of(bosses_.begin(), bosses_.end(),
                       [&](IPMUnknown* held) { return EqualValues(held, boss.get(), db); });
}

// Order is ignored: the counts must agree and each boss of other must have an equal boss here. A
// null other counts as empty, so it equals an empty list.
bool16 AttributeBossList::IsEqual(const AttributeBossList* other, IDataBase* db) const {
    const int32 theirs = other ? other->CountBosses() : 0;
    if (theirs != CountBosses()) return kFalse;
    for (int32 i = 0; i < theirs; ++i) {
        if (!ContainsExact(other->bosses_[static_cast<size_t>(i)], db)) return kFalse;
    }
    return kTrue;
}

void AttributeBossList::ApplyAttribute(const IPMUnknown* attribute) {
    if (!attribute) return;
    InterfacePtr<IPMUnknown> boss(attribute->QueryInterface(IID_IUNKNOWN));
    // A boss in the same slot is replaced where it stands, keeping list order; otherwise the new
    // one is appended. Either way forget hands the queried reference to the list.
    for (IPMUnknown*& held : bosses_) {
        if (SameSlot(held, boss.get())) {
            held->Release();
            held = boss.forget();
            return;
        }
    }
    bosses_.push_back(boss.forget());
}

void AttributeBossList::ApplyAttributes(const AttributeBossList* list) {
    // Applying a list to itself is skipped, which also keeps bosses_ from changing while it is
    // walked.
    if (!list || list == this) return;
    for (IPMUnknown* boss : list->bosses_) ApplyAttribute(boss);
}

void AttributeBossList::ClearOverride(ClassID cls) {
    // stable_partition keeps the remaining bosses in their order and moves every boss of cls to
    // the tail, where each is released and erased.
    auto keep = std::stable_partition(bosses_.begin(), bosses_.end(),
                                      [&](IPMUnknown* b) { return ::GetClass(b) != cls; });
    for (auto it = keep; it != bosses_.end(); ++it) (*it)->Release();
    bosses_.erase(keep, bosses_.end());
}

void AttributeBossList::ClearOverrides(const AttributeBossList* classes) {
    if (!classes) return;
    // A list cleared by itself empties completely, instead of being read while its own entries are
    // erased.
    if (classes == this) {
        ClearAllOverrides();
        return;
    }
    for (int32 i = 0; i < classes->CountBosses(); ++i) ClearOverride(classes->GetClassIDN(i));
}

void AttributeBossList::ClearOverrides(const K2Vector<ClassID>& classes) {
    for (ClassID cls : classes) ClearOverride(cls);
}

void AttributeBossList::ClearAllOverrides() {
    for (IPMUnknown* boss : bosses_) boss->Release();
    bosses_.clear();
}

void AttributeBossList::ClearNonStyleOverrides() {
    // Classes are gathered first and cleared afterwards, so bosses_ does not change while the loop
    // walks it.
    K2Vector<ClassID> out;
    for (IPMUnknown* boss : bosses_) {
        if (!IsStyleAttributeClass(::GetClass(boss))) out.push_back(::GetClass(boss));
    }
    ClearOverrides(out);
}

bool16 AttributeBossList::IsStyleAttributeClass(ClassID cls) {
    // The eight listed classes count as non-style; every other class counts as a style attribute.
    switch (cls.Get()) {
        case 0x1B09:
        case 0x1B28:
        case 0x1B3F:
        case 0x1B5E:
        case 0x1B63:
        case 0x1B69:
        case 0x1B6A:
        case 0x1B7F:
            return kFalse;
        default:
            return kTrue;
    }
}
