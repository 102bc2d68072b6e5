// Table attributes: the value data of attribute bosses and their value interfaces, attribute
// sets, and the persistent holder of a list of them (ITableAttributes) that tables and table
// and cell styles carry.
#include <algorithm>
#include <memory>

#include "object/CreateObject.h"
#include "object/FactoryEntry.h"
#include "object/HostIDs.h"
#include "object/InterfacePtr.h"
#include "stream/IPMStream.h"
#include "swatch/SwatchUseIndex.h"
#include "swatch/XferList.h"
#include "table/ITableAttributes.h"
#include "TablePrivate.h"

namespace pagehost::table {
namespace {

// Passes no database, so the edge stroke colours keep the value's default uid here rather than the
// black swatch that TableAttrDefault gives when a database is supplied.
TableAttrValue DefaultOf(ClassID cls) { return TableAttrDefault(nullptr, cls); }

// The value an attribute boss holds; its value interfaces read and write it.
class TableAttrData : public CPMUnknown<ITableAttrData> {
public:
    // A new attribute boss starts with its own class's kind and real default, taken from the
    // boss's class.
    explicit TableAttrData(IPMUnknown* boss)
        : CPMUnknown<ITableAttrData>(boss), value_(DefaultOf(::GetClass(boss))) {}
    const TableAttrValue& Get() const override { return value_; }
    // Gives write access to the stored value; NewTableAttribute and the value facets change the
    // boss's value through it.
    TableAttrValue& Edit() override { return value_; }

private:
    TableAttrValue value_;
};
CREATE_PMINTERFACE(TableAttrData, kTableAttrDataImpl);

// Shared base of the value interfaces. Each facet reads and writes the one value held by the
// boss's ITableAttrData, so a Set through one facet shows through the others.
template <class I>
class ValueFacet : public CPMUnknown<I> {
public:
    explicit ValueFacet(IPMUnknown* boss) : CPMUnknown<I>(boss) {}

protected:
    // When the boss has no ITableAttrData, the facet falls back to its own private copy. Writes
    // then stay in that facet only. The copy is mutable because Value() is const.
    TableAttrValue& Value() const {
        InterfacePtr<ITableAttrData> data(this, IID_ITABLEATTRDATA);
        return data ? data->Edit() : own_;
    }

private:
    mutable TableAttrValue own_;
};

class TableAttrUID : public ValueFacet<ITableAttrUID> {
public:
    using ValueFacet::ValueFacet;
    UID Get() const override { return Value().uid; }
    void Set(UID value) override { Value().uid = value; }
};
CREATE_PMINTERFACE(TableAttrUID, kTableAttrUIDImpl);

class TableAttrBoolean : public ValueFacet<ITableAttrBoolean> {
public:
    using ValueFacet::ValueFacet;
    // Converts the stored bool to kTrue or kFalse. Set stores any non-zero input as true.
    bool16 Get() const override { return Value().flag ? kTrue : kFalse; }
    void Set(bool16 value) override { Value().flag = value != 0; }
};
CREATE_PMINTERFACE(TableAttrBoolean, kTableAttrBooleanImpl);

class TableAttrReal : public ValueFacet<ITableAttrRealNumber> {
public:
    using ValueFacet::ValueFacet;
    PMReal Get() const override { return Value().real; }
    void Set(PMReal value) override { Value().real = value.GetValue(); }
};
CREATE_PMINTERFACE(TableAttrReal, kTableAttrRealImpl);

class TableAttrCompare : public ValueFacet<IAttrValueCompare> {
public:
    using ValueFacet::ValueFacet;
    // Reads the other attribute's whole value with ValueOfTableAttribute and compares it with this
    // boss's value using TableAttrValue's ==. A null other gives kFalse. The database argument is
    // not used.
    bool16 IsEqualValue(const IPMUnknown* other, IDataBase*) const override {
        return other && ValueOfTableAttribute(other) == Value() ? kTrue : kFalse;
    }
};
CREATE_PMINTERFACE(TableAttrCompare, kTableAttrCompareImpl);

// The holder of a table's or a style's own attributes.
class TableAttributesHolder : public CPMUnknown<ITableAttributes> {
public:
    explicit TableAttributesHolder(IPMUnknown* boss) : CPMUnknown<ITableAttributes>(boss) {}
    // The boss list is built from values_ only when first asked for, then cached. Every change and
    // every read from a stream resets the cache, which destroys the list, so a pointer returned
    // earlier must not be kept across a change.
    const AttributeBossList* GetBossList() const override {
        if (!list_) {
            list_ = std::make_unique<AttributeBossList>();
            FillList(values_, *list_);
        }
        return list_.get();
    }
    // Counts the stored values directly, without building the cached list.
    int32 CountBosses() const override { return static_cast<int32>(values_.size()); }
    // Each call makes a new attribute boss holding a copy of the stored value, through
    // NewTableAttribute. Returns nullptr when this holder has no override for the class.
    IPMUnknown* QueryByClassID(ClassID cls, PMIID iid) const override {
        const TableAttrValue* v = FindValue(values_, cls);
        return v ? NewTableAttribute(*v, iid) : nullptr;
    }
    // Classes missing from TableAttrClasses are dropped. A value for a class already held replaces
    // the old one, through PutValue.
    void ApplyAttribute(const IPMUnknown* attribute) override {
        if (!attribute) return;
        const TableAttrValue v = ValueOfTableAttribute(attribute);
        if (!FindTableAttrClass(v.cls)) return;
        Change([&] { PutValue(values_, v); });
    }
    void ApplyAttributes(const AttributeBossList* list) override {
        // SetOfList has already dropped unknown classes. An empty result returns before Change, so
        // nothing is dirtied.
        const TableAttrSet set = SetOfList(list);
        if (set.empty()) return;
        Change([&] {
            for (const TableAttrValue& v : set) PutValue(values_, v);
        });
    }
    void ClearOverride(ClassID cls) override {
        // Dirties the holder only when an override for the class actually exists.
        if (FindValue(values_, cls)) Change([&] { RemoveValue(values_, cls); });
    }
    void ClearAllOverrides() override {
        if (!values_.empty()) Change([&] { values_.clear(); });
    }
    // The same call both reads and writes. After a read, the cached list is dropped and the swatch
    // uses are noted again for the values just loaded.
    void ReadWrite(IPMStream* s, ImplementationID) {
        XferSet(s, values_);
        if (s->IsReading()) {
            list_.reset();
            NoteUses();
        }
    }
    void Replace(UID from, UID to) {
        // The swatch swap is tried on a copy. The copy is committed through Change only when at
        // least one swatch uid matched, so a replace that matches nothing leaves the holder clean.
        TableAttrSet changed = values_;
        if (ReplaceInSet(changed, from, to)) Change([&] { values_ = changed; });
    }

private:
    template <class Edit>
    void Change(Edit edit) {
        PreDirty();
        edit();
        list_.reset();
        NoteUses();
    }
    void NoteUses() const {
        std::vector<UID> named;
        SwatchesOf(values_, named);
        swatch::NoteSwatchUses(this, swatch::SwatchUseSource::kTableAttributes, named);
    }
    // PutValue keeps the values sorted by class, one per class. FindValue's binary search depends
    // on that order.
    TableAttrSet values_;
    mutable std::unique_ptr<AttributeBossList> list_;
};
CREATE_PERSIST_PMINTERFACE(TableAttributesHolder, kTableAttributesImpl);

}  // namespace

// Acts only when the holder is this implementation; any other ITableAttributes is left unchanged.
void ReplaceInHolder(ITableAttributes* holder, UID from, UID to) {
    if (auto* impl = dynamic_cast<TableAttributesHolder*>(holder)) impl->Replace(from, to);
}

// Prefers the boss's own data. Without it, the value starts from its class's default (ClassID()
// for a null attribute), and each value interface the boss has overwrites its own field.
TableAttrValue ValueOfTableAttribute(const IPMUnknown* attribute) {
    InterfacePtr<ITableAttrData> data(attribute, IID_ITABLEATTRDATA);
    if (data) return data->Get();
    TableAttrValue v = DefaultOf(attribute ? ::GetClass(attribute) : ClassID());
    if (InterfacePtr<ITableAttrUID> uid(attribute, UseDefaultIID()); uid) v.uid = uid->Get();
    if (InterfacePtr<ITableAttrRealNumber> real(attribute, UseDefaultIID()); real)
        v.real = real->Get().GetValue();
    if (InterfacePtr<ITableAttrBoolean> flag(attribute, UseDefaultIID()); flag) v.flag = flag->Get() != 0;
    return v;
}

// Returns nullptr for an unlisted class or when the boss cannot be made. The kind the new boss got
// from its class is put back after the copy, so a value carrying a wrong kind cannot change it.
// The result is a new reference from QueryInterface.
IPMUnknown* NewTableAttribute(const TableAttrValue& value, PMIID iid) {
    if (!FindTableAttrClass(value.cls)) return nullptr;
    InterfacePtr<ITableAttrData> data(AdoptAs<ITableAttrData>(::CreateObject(value.cls, IID_ITABLEATTRDATA)));
    if (!data) return nullptr;
    const TableAttrKind kind = data->Get().kind;
    data->Edit() = value;
    data->Edit().kind = kind;
    return data->QueryInterface(iid);
}

// Binary insert by class. With {0xB63D, 0xB6F8}, putting 0xB649 makes lower_bound land on 0xB6F8
// and insert before it, giving {0xB63D, 0xB649, 0xB6F8}. Putting 0xB6F8 again overwrites that
// entry.
void PutValue(TableAttrSet& set, const TableAttrValue& value) {
    auto it =
        std::lower_bound(set.begin(), set.end(), value,
                         [](const TableAttrValue& a, const TableAttrValue& b) { return a.cls < b.cls; });
    if (it != set.end() && it->cls == value.cls)
        *it = value;
    else
        set.insert(it, value);
}

// Binary search; the set must be sorted by class, as PutValue keeps it.
const TableAttrValue* FindValue(const TableAttrSet& set, ClassID cls) {
    auto it = std::lower_bound(set.begin(), set.end(), cls,
                               [](const TableAttrValue& a, ClassID c) { return a.cls < c; });
    return it != set.end() && it->cls == cls ? &*it : nullptr;
}

// Removes every entry of the class. remove_if keeps the rest in their order, so the set stays
// sorted.
void RemoveValue(TableAttrSet& set, ClassID cls) {
    set.erase(std::remove_if(set.begin(), set.end(), [&](const TableAttrValue& v) { return v.cls == cls; }),
              set.end());
}

// Skips null entries and unknown classes. The kind is always taken from the class table. When the
// list holds a class twice, the later entry wins through PutValue.
TableAttrSet SetOfList(const AttributeBossList* list) {
    TableAttrSet set;
    for (int32 i = 0; list && i < list->CountBosses(); ++i) {
        InterfacePtr<IPMUnknown> attr(list->QueryBossN(i, IID_IUNKNOWN));
        if (!attr || !FindTableAttrClass(::GetClass(attr.get()))) continue;
        TableAttrValue v = ValueOfTableAttribute(attr.get());
        v.kind = FindTableAttrClass(v.cls)->kind;
        PutValue(set, v);
    }
    return set;
}

TableAttrSet SetOfAttributes(const AttributeBossList* list) { return SetOfList(list); }

// Appends one attribute boss per value; a value whose boss cannot be made is skipped.
void FillList(const TableAttrSet& set, AttributeBossList& list) {
    for (const TableAttrValue& v : set) {
        InterfacePtr<IPMUnknown> attr(NewTableAttribute(v, IID_IUNKNOWN));
        if (attr) list.ApplyAttribute(attr.get());
    }
}

// One lambda serves both reading and writing, in the order class, kind, uid, real, flag. Any
// change to this order changes the stored format. The kind goes through an int32 so the stream can
// carry it.
void XferSet(IPMStream* s, TableAttrSet& set) {
    swatch::XferList(s, set, [](IPMStream* stream, TableAttrValue& v) {
        stream->XferID(v.cls);
        int32 kind = static_cast<int32>(v.kind);
        stream->XferInt32(kind);
        v.kind = static_cast<TableAttrKind>(kind);
        stream->XferID(v.uid);
        stream->XferReal(v.real);
        stream->XferBool(v.flag);
    });
}

// Appends to named without clearing it. Only swatch-kind values with a valid uid are added.
void SwatchesOf(const TableAttrSet& set, std::vector<UID>& named) {
    for (const TableAttrValue& v : set)
        if (v.kind == TableAttrKind::kSwatch && v.uid != kInvalidUID) named.push_back(v.uid);
}

// Only swatch-kind values are swapped. Returns whether any value changed, which Replace uses to
// decide whether to commit.
bool ReplaceInSet(TableAttrSet& set, UID from, UID to) {
    bool changed = false;
    for (TableAttrValue& v : set) {
        if (v.kind == TableAttrKind::kSwatch && v.uid == from) {
            v.uid = to;
            changed = true;
        }
    }
    return changed;
}

}  // namespace pagehost::table
