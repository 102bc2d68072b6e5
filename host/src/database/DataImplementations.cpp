// The host's data implementations. The persistent ones stream their value and record the old
// one (PreDirty) before a change; the others live for one command, dialog or widget and do not.
#include "object/CPMUnknown.h"
#include "database/DataInterfaces.h"
#include "object/FactoryEntry.h"
#include "database/IDataBase.h"
#include "database/IPMPersist.h"
#include "stream/IPMStream.h"
#include "database/DataBaseInternal.h"
#include "object/BossHome.h"
#include "object/PreDirtyAll.h"

namespace pagehost::db {
namespace {

template <class I, class V, bool kPersistent>
class ValueData : public CPMUnknown<I> {
public:
    explicit ValueData(IPMUnknown* boss) : CPMUnknown<I>(boss) {}
    const V& Value() const { return value_; }
    void Store(const V& value) {
        // Recording comes before the assignment, so PreDirty sees the old value; plain
        // instantiations skip it and keep nothing of the previous value.
        if (kPersistent) this->PreDirty();
        value_ = value;
    }
    // Public and value-initialized (zero for the numeric types) so the derived ReadWrite methods
    // can transfer the field in place through the stream.
    V value_{};
};

template <bool kPersistent>
class IntData : public ValueData<IIntData, int32, kPersistent> {
public:
    using ValueData<IIntData, int32, kPersistent>::ValueData;
    int32 Get() const override { return this->Value(); }
    void Set(int32 value) override { this->Store(value); }
    // One call serves reading and writing, because XferInt32 transfers the field by reference in
    // the stream's direction; the ImplementationID argument is ignored.
    void ReadWrite(IPMStream* s, ImplementationID) { s->XferInt32(this->value_); }
};

template <bool kPersistent>
class BoolData : public ValueData<IBoolData, bool16, kPersistent> {
public:
    using ValueData<IBoolData, bool16, kPersistent>::ValueData;
    bool16 Get() const override { return this->Value(); }
    // Any nonzero bool16 is normalized, so Set(5) stores kTrue and Get() then returns kTrue, never
    // 5.
    void Set(bool16 value) override { this->Store(value ? kTrue : kFalse); }
    void ReadWrite(IPMStream* s, ImplementationID) { s->XferBool(this->value_); }
};

class StringData : public ValueData<IStringData, PMString, false> {
public:
    using ValueData::ValueData;
    const PMString& GetString() const override { return Value(); }
    void Set(const PMString& value) override { Store(value); }
};

class UIDData : public ValueData<IUIDData, UIDRef, false> {
public:
    using ValueData::ValueData;
    const UIDRef& GetRef() const override { return Value(); }
    UID GetItem() const override { return Value().GetUID(); }
    IDataBase* GetItemDataBase() const override { return Value().GetDataBase(); }
    void Set(const UIDRef& ref) override { Store(ref); }
    // Builds the same UIDRef that the other Set would receive, so GetItem and GetItemDataBase
    // return uid and db.
    void Set(IDataBase* db, UID uid) override { Store(UIDRef(db, uid)); }
};

class RealNumberData : public ValueData<IRealNumberData, PMReal, false> {
public:
    using ValueData::ValueData;
    PMReal GetRealNumber() const override { return Value(); }
    void Set(const PMReal& value) override { Store(value); }
};

class RangeDataImpl : public CPMUnknown<IRangeData> {
public:
    explicit RangeDataImpl(IPMUnknown* boss) : CPMUnknown<IRangeData>(boss) {}
    // Only start and end go into the returned RangeData; extra is reachable only through GetExtra.
    RangeData GetRange() const override { return RangeData(start_, end_); }
    int32 GetStart() const override { return start_; }
    int32 GetEnd() const override { return end_; }
    int32 GetExtra() const override { return extra_; }
    void Set(int32 start, int32 end, int32 extra) override {
        start_ = start;
        end_ = end;
        extra_ = extra;
    }
    // Resets extra to 0: a range (3, 7) replaces a stored (1, 2, 9) with (3, 7, 0).
    void Set(const RangeData& range) override { Set(range.Start(), range.End(), 0); }

private:
    int32 start_ = 0;
    int32 end_ = 0;
    int32 extra_ = 0;
};

class UIDListData : public CPMUnknown<IUIDListData> {
public:
    explicit UIDListData(IPMUnknown* boss) : CPMUnknown<IUIDListData>(boss) {}
    const UIDList& GetRef() const override { return list_; }
    // Edits made through this reference change the stored list directly, without going through
    // Set.
    UIDList& GetList() override { return list_; }
    void Set(const UIDList& list) override { list_ = list; }

private:
    UIDList list_;
};

class ActionIDData : public ValueData<IActionIDData, ActionID, false> {
public:
    using ValueData::ValueData;
    ActionID Get() const override { return Value(); }
    void Set(ActionID id) override { Store(id); }
};

// Makes every persistent implementation of a boss markable from outside.
class PMPersist : public CPMUnknown<IPMPersist> {
public:
    explicit PMPersist(IPMUnknown* boss) : CPMUnknown<IPMPersist>(boss) {}
    // With an invalid prop the whole boss is meant: a registered all-hook handles it in one call
    // and returns. Without that hook, the code falls through to the loop, which calls the
    // per-implementation hook for every persistent binding. With a valid prop, only the binding
    // with that implementation is passed to the hook. If no hook is registered, nothing is
    // recorded.
    void PreDirty(ImplementationID prop, bool16 allowModification) override {
        if (!allowModification) return;
        if (!prop.IsValid()) {
            if (const PreDirtyAllHook all = GetPreDirtyAllHook()) {
                all(GetBoss(), this);
                return;
            }
        }
        // What CPMUnknown::PreDirty does for each implementation, with the run's hook found once.
        const PreDirtyHook hook = GetPreDirtyHook();
        if (!hook) return;
        const IPMUnknown* boss = BossOf(GetBoss());
        for (const PersistentBinding& binding : PersistentBindings(boss)) {
            // A valid prop that matches no persistent binding makes the loop call the hook zero
            // times.
            if (prop.IsValid() && binding.impl != prop) continue;
            hook(GetBoss(), this, binding.impl);
        }
    }
    // Returns kTrue only when iid has a persistent binding on this boss and that implementation is
    // not yet marked at the boss's UIDRef. The first binding whose iid matches decides the result.
    // If neither the boss nor BossOf(boss) has a binding table, the answer is kFalse.
    bool16 NeedsMarking(const PMIID& iid) const override {
        // A boss the host made is its own identity and knows its class's table, so it is asked
        // directly: a scan before saving asks this for every interface of every object.
        const IPMUnknown* boss = GetBoss();
        const ObjectModel::ClassBindings* table = BindingsOfBoss(boss);
        if (!table) {
            boss = BossOf(boss);
            table = BindingsOfBoss(boss);
            if (!table) return kFalse;
        }
        for (const PersistentBinding& binding : table->persistent) {
            if (binding.iid != iid) continue;
            const UIDRef ref = RefOfBoss(boss);
            // The answer is inverted: an implementation that is already marked needs no marking,
            // so it yields kFalse.
            return IsMarked(ref.GetDataBase(), ref.GetUID(), binding.impl) ? kFalse : kTrue;
        }
        return kFalse;
    }
};

using IntDataPlain = IntData<false>;
using IntDataPersistent = IntData<true>;
using BoolDataPlain = BoolData<false>;
using BoolDataPersistent = BoolData<true>;

// Several implementation IDs share one class; each needs its own factory entry.
class IntDataPersistent2 : public IntDataPersistent {
    using IntDataPersistent::IntDataPersistent;
};
class BoolDataPersistent2 : public BoolDataPersistent {
    using BoolDataPersistent::BoolDataPersistent;
};
class StringData2 : public StringData {
    using StringData::StringData;
};

// Classes whose kPersistent is true are registered with the persist macro, the rest with the plain
// one. Each implementation ID uses its own class, which is why the subclasses with a 2 suffix
// exist.
CREATE_PMINTERFACE(IntDataPlain, kIntDataImpl);
CREATE_PERSIST_PMINTERFACE(IntDataPersistent, kPersistIntDataImpl);
CREATE_PERSIST_PMINTERFACE(IntDataPersistent2, kPersistIntDataImpl2);
CREATE_PMINTERFACE(BoolDataPlain, kBoolDataImpl);
CREATE_PERSIST_PMINTERFACE(BoolDataPersistent, kPersistBoolDataImpl);
CREATE_PERSIST_PMINTERFACE(BoolDataPersistent2, kPersistBoolDataImpl2);
CREATE_PMINTERFACE(StringData, kStringDataImpl);
CREATE_PMINTERFACE(StringData2, kStringDataImpl2);
CREATE_PMINTERFACE(UIDData, kUIDDataImpl);
CREATE_PMINTERFACE(RealNumberData, kRealNumberDataImpl);
CREATE_PMINTERFACE(RangeDataImpl, kRangeDataImpl);
CREATE_PMINTERFACE(UIDListData, kUIDListDataImpl);
CREATE_PMINTERFACE(ActionIDData, kActionIDDataImpl);
// PMPersist itself holds no value; it only calls the hooks and queries the marks for the other
// persistent implementations on its boss.
CREATE_PMINTERFACE(PMPersist, kPMPersistImpl);

}  // namespace
}  // namespace pagehost::db
