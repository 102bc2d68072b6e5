#pragma once
// One boss instance: the interfaces its class binds, each implementation constructed in
// host-allocated memory the first time one of its interfaces is asked for, and one reference
// count for all of them.
#include <cstddef>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "object/FactoryEntry.h"
#include "object/IPMUnknown.h"
#include "object/LedgerInternal.h"
#include "object/ObjectModel.h"

namespace pagehost {

class Boss final : public IPMUnknown {
public:
    /// Where an instance is kept when its binding is not in the class's table (a late one).
    static constexpr size_t kNoPlace = ~size_t(0);
    struct Binding {
        ImplementationID impl;      // as bound: may be an alias
        const FactoryEntry* entry;  // after following aliases
        size_t place = kNoPlace;    // ClassBindings::implementationOf
    };

    /// A new boss, holding one reference, which the caller owns. `bindings` is its class's table
    /// (shared with the other bosses of the class, and knowing the model and generation it was
    /// resolved at). The boss, the places of its instances and, for a small class, the
    /// instances' memory are one allocation.
    static Boss* Make(ClassID cls, std::shared_ptr<const ObjectModel::ClassBindings> bindings);

    IPMUnknown* QueryInterface(PMIID iid) const override;
    void AddRef() const override;
    void Release() const override;

    ClassID GetClass() const { return class_; }
    /// The class's table the boss was made with, while the object model is still at the
    /// generation it was made at (the model's own table for the class then); else null.
    const ObjectModel::ClassBindings* CurrentBindings(const ObjectModel& model) const {
        return bindings_ && &model == bindings_->resolvedBy && model.Generation() == bindings_->resolvedAt
                   ? bindings_.get()
                   : nullptr;
    }
    /// See pagehost::SetBossHome.
    void SetHome(const void* owner, uint32_t slot) const {
        homeOwner_ = owner;
        homeSlot_ = slot;
    }
    std::pair<const void*, uint32_t> Home() const { return {homeOwner_, homeSlot_}; }
    /// See pagehost::InstanceImplementation.
    ImplementationID ImplementationOf(const IPMUnknown* object) const;
    /// The factory entry `object` was made from, if it is one of this boss's instances.
    const FactoryEntry* EntryOf(const IPMUnknown* object) const;

private:
    // An instance kept apart from the places (Rare::others).
    struct Instance {
        ImplementationID impl;
        uint32_t made = 0;  // the order of construction, from 1
        const FactoryEntry* entry = nullptr;
        void* memory = nullptr;  // allocated for the instance alone; null when in the boss's block
        IPMUnknown* object = nullptr;
    };
    // What is at one of the class's places (implementation and factory entry) is the table's
    // (ClassBindings::places). Every boss has a place for each implementation of its class, made
    // or not, so a place is kept small: right after the boss lie the instance of each place
    // (null while there is none), then the order each was made in (from 1; 0 while there is
    // none). Where an instance's memory lies follows from its address: in the boss's block, else
    // allocated alone and starting at the instance (or as Rare::memories tells, for an instance
    // that starts further on).
    // The order of an empty place whose instance is being constructed in the boss's block.
    static constexpr uint16_t kBuilding = 0xFFFF;

    Boss(ClassID cls, std::shared_ptr<const ObjectModel::ClassBindings> bindings);
    ~Boss() override;

    size_t PlaceCount() const { return bindings_ ? bindings_->implementations : 0; }
    IPMUnknown** Objects() const;
    uint16_t* Orders() const;
    std::byte* Block() const;  // null unless the class is small
    bool InBlock(const IPMUnknown* object) const;

    IPMUnknown* Instantiate(const Binding& binding) const;
    /// The place holding `object`, or kNoPlace.
    size_t PlaceOf(const IPMUnknown* object) const;
    /// The instance kept apart that is `object`, or null.
    const Instance* OtherOf(const IPMUnknown* object) const;
    /// The binding of `iid` that plug-ins loaded after the boss was made added onto its class,
    /// taken up when it is not yet; null when there is none.
    const Binding* LateBinding(PMIID iid) const;
    /// Destroys the instance `object` made from `entry` and frees its `memory` (null: none).
    static void Destroy(const FactoryEntry* entry, IPMUnknown* object, void* memory);

    std::shared_ptr<const ObjectModel::ClassBindings> bindings_;
    // What few bosses need, made when one does: interfaces the class gained after the boss was
    // made (the session, made before any plug-in loads) and the model's generation they were
    // last looked for at, instances not kept at a place, and the memory of instances that do not
    // start at it.
    struct Rare {
        uint64_t generation = 0;
        std::map<PMIID, Binding> late;
        std::vector<Instance> others;
        std::map<const IPMUnknown*, void*> memories;
    };
    Rare& TheRare() const;
    mutable std::unique_ptr<Rare> rare_;
    // Where the boss lives (SetBossHome): set by the database area as it places the boss.
    mutable const void* homeOwner_ = nullptr;
    ClassID class_;
    mutable int32_t refs_ = 1;
    mutable uint32_t homeSlot_ = 0;
    // Built on demand from const queries. Instances are keyed by the bound implementation ID:
    // two interfaces bound to one ID share one instance, while an alias gets an instance of its
    // own. There is a place for each implementation of the class's table, at its
    // ClassBindings::implementationOf, so that a query finds its instance without a search.
    // Instances of late bindings, and a second one a constructor asked for, are kept apart
    // (Rare::others).
    // Instances constructed so far: one a place and the few kept apart, far below kBuilding.
    mutable uint16_t made_ = 0;
    mutable bool dying_ = false;
#if defined(PAGEHOST_LEAK_LEDGER)
    std::shared_ptr<ledger::Book> ledger_;  // the book of the run the boss was made in
#endif
};

}  // namespace pagehost
