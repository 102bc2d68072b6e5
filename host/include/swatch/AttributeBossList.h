#pragma once
// An ordered list of attribute bosses (graphic or text attributes), at most one per class (and
// per effect code for effect colours). The list holds one reference on each; copying a list
// shares the bosses (attributes in a list are not changed in place).
#include <vector>

#include "types/K2Vector.h"

#include "types/IDs.h"
#include "object/IPMUnknown.h"
#include "types/PMTypes.h"

class IDataBase;

/// How an attribute compares its value with another of its class (0x32111, on text attribute
/// bosses; graphic attributes compare their IGraphicAttrValue).
class IAttrValueCompare : public IPMUnknown {
public:
    enum { kDefaultIID = 0x32111 };
    /// Whether `other` (an attribute of the same class) holds an equal value; UIDs name objects
    /// of `db` (null: compared as numbers).
    virtual bool16 IsEqualValue(const IPMUnknown* other, IDataBase* db) const = 0;
};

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
    bool16 ContainsAttribute(ClassID cls) const { return ContainsClass(cls); }
    /// Whether the list holds an attribute of `attribute`'s class with an equal value.
    bool16 ContainsExact(const IPMUnknown* attribute, IDataBase* db) const;
    /// Whether both lists hold the same classes with equal values, in any order (null: empty).
    bool16 IsEqual(const AttributeBossList* other, IDataBase* db) const;
    /// Adds `attribute` (taking a reference), replacing one of the same class (and effect code).
    void ApplyAttribute(const IPMUnknown* attribute);
    /// Applies each attribute of `list` in its order.
    void ApplyAttributes(const AttributeBossList* list);
    /// Removes every attribute of class `cls`.
    void ClearOverride(ClassID cls);
    /// Removes the classes of `classes`' attributes (their values do not count).
    void ClearOverrides(const AttributeBossList* classes);
    void ClearOverrides(const K2Vector<ClassID>& classes);
    void ClearAllOverrides();
    /// Removes what a style cannot hold: the classes for which IsStyleAttributeClass is false.
    void ClearNonStyleOverrides();
    /// False for the text attribute classes that belong to single characters and never to a
    /// style: page number type 0x1B09, keyboard shortcuts 0x1B28, alternate character 0x1B3F,
    /// special glyph 0x1B5E, force vertical glyphs 0x1B63, missing implementation 0x1B69, go to
    /// next 0x1B6A, black box 0x1B7F.
    static bool16 IsStyleAttributeClass(ClassID cls);

private:
    std::vector<IPMUnknown*> bosses_;
};
