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
    /// (shared with the other bosses of the class); `generation` is the object model's
    /// generation it was resolved at, by `madeBy`. The boss, the places of its instances and, for
    /// a small class, the instances' memory are one allocation.
    static Boss* Make(ClassID cls, std::shared_ptr<const ObjectModel::ClassBindings> bindings,
                      uint64_t generation = 0, const ObjectModel* madeBy = nullptr);

    IPMUnknown* QueryInterface(PMIID iid) const override;
    void AddRef() const override;
    void Release() const override;

    ClassID GetClass() const { return class_; }
    /// The class's table the boss was made with, while the object model is still at the
    /// generation it was made at (the model's own table for the class then); else null.
    const ObjectModel::ClassBindings* CurrentBindings(const ObjectModel& model) const {
        return &model == madeBy_ && model.Generation() == madeAt_ ? bindings_.get() : nullptr;
    }
    /// See pagehost::SetBossHome.
    void SetHome(const void* owner, const void* entry) const {
        homeOwner_ = owner;
        homeEntry_ = entry;
    }
    std::pair<const void*, const void*> Home() const { return {homeOwner_, homeEntry_}; }
    /// See pagehost::InstanceImplementation.
    ImplementationID ImplementationOf(const IPMUnknown* object) const;
    /// The factory entry `object` was made from, if it is one of this boss's instances.
    const FactoryEntry* EntryOf(const IPMUnknown* object) const;

private:
    struct Instance {
        ImplementationID impl;
        uint32_t made = 0;  // the order of construction, from 1; 0 while there is no object
        const FactoryEntry* entry = nullptr;
        void* memory = nullptr;  // allocated for the instance alone; null when in the boss's block
        IPMUnknown* object = nullptr;
    };
    // `made` of an empty place whose instance is being constructed in the boss's block.
    static constexpr uint32_t kBuilding = ~uint32_t(0);

    Boss(ClassID cls, std::shared_ptr<const ObjectModel::ClassBindings> bindings, uint64_t generation,
         const ObjectModel* madeBy, Instance* places, std::byte* block);
    ~Boss() override;

    IPMUnknown* Instantiate(const Binding& binding) const;
    const Instance* InstanceOf(const IPMUnknown* object) const;
    /// The binding of `iid` that plug-ins loaded after the boss was made added onto its class,
    /// taken up when it is not yet; null when there is none.
    const Binding* LateBinding(PMIID iid) const;

    ClassID class_;
    std::shared_ptr<const ObjectModel::ClassBindings> bindings_;
    // What few bosses need, made when one does: interfaces the class gained after the boss was
    // made (the session, made before any plug-in loads), and instances not kept at a place.
    struct Rare {
        std::map<PMIID, Binding> late;
        std::vector<Instance> others;
    };
    Rare& TheRare() const;
    mutable std::unique_ptr<Rare> rare_;
    mutable uint64_t generation_;
    uint64_t madeAt_;            // the generation bindings_ was resolved at
    const ObjectModel* madeBy_;  // by the model current then
    // Built on demand from const queries. Instances are keyed by the bound implementation ID:
    // two interfaces bound to one ID share one instance, while an alias gets an instance of its
    // own. There is a place for each implementation of the class's table, at its
    // ClassBindings::implementationOf, so that a query finds its instance without a search; they
    // lie right after the boss, in its allocation, followed by the block of a small class.
    // Instances of late bindings, and a second one a constructor asked for, are kept apart
    // (Rare::others).
    Instance* const places_;
    const size_t placeCount_;
    std::byte* const block_;     // null unless the class is small
    mutable uint32_t made_ = 0;  // instances constructed so far
    mutable int32_t refs_ = 1;
    mutable bool dying_ = false;
    // Where the boss lives (SetBossHome): set by the database area as it places the boss.
    mutable const void* homeOwner_ = nullptr;
    mutable const void* homeEntry_ = nullptr;
#if defined(PAGEHOST_LEAK_LEDGER)
    std::shared_ptr<ledger::Book> ledger_;  // the book of the run the boss was made in
#endif
};

}  // namespace pagehost
