#include "object/Boss.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "object/BossHome.h"
#include "object/HostIDs.h"
#include "object/LedgerInternal.h"
#include "object/ObjectModel.h"
#include "object/QueryAs.h"
#include "types/TextSupport.h"

namespace pagehost {

namespace {

// The host's boss behind `object`, or null. Boss is final, so its exact type is enough to know
// it, and telling it costs less than a cast searching a class hierarchy: the class of a boss is
// asked on every change of an object's state.
const Boss* AsBoss(const IPMUnknown* object) {
    return object && typeid(*object) == typeid(Boss) ? static_cast<const Boss*>(object) : nullptr;
}

}  // namespace

Boss::Boss(ClassID cls, std::shared_ptr<const ObjectModel::ClassBindings> bindings, uint64_t generation,
           const ObjectModel* madeBy)
    : class_(cls),
      bindings_(std::move(bindings)),
      generation_(generation),
      madeAt_(generation),
      madeBy_(madeBy) {
#if defined(PAGEHOST_LEAK_LEDGER)
    ledger_ = ledger::BossCreated(class_);
#endif
}

Boss::~Boss() {
#if defined(PAGEHOST_LEAK_LEDGER)
    ledger::BossDestroyed(ledger_.get(), class_);
#endif
}

IPMUnknown* Boss::QueryInterface(PMIID iid) const {
    if (iid == IID_IUNKNOWN) {
        AddRef();
        return const_cast<Boss*>(this);
    }
    IPMUnknown* object = nullptr;
    if (const ObjectModel::Binding* bound = bindings_ ? bindings_->Find(iid) : nullptr) {
        const size_t place =
            bindings_->implementationOf[static_cast<size_t>(bound - bindings_->byIID.data())];
        object = Instantiate(Binding{bound->impl, bound->entry, place});
    } else {
        auto it = late_.find(iid);
        if (it == late_.end()) it = TakeUpLateBindings(iid);
        if (it == late_.end()) return nullptr;
        object = Instantiate(it->second);
    }
    if (object) AddRef();
    return object;
}

// The session is made before any plug-in loads, yet plug-ins add interfaces onto it. Bindings the
// boss already has stay as they are (an instance may exist); only interfaces it lacks are added.
std::map<PMIID, Boss::Binding>::iterator Boss::TakeUpLateBindings(PMIID iid) const {
    const ObjectModel* model = ObjectModel::Current();
    if (!model || dying_ || model->Generation() == generation_) return late_.end();
    generation_ = model->Generation();
    const std::shared_ptr<const ObjectModel::ClassBindings> resolved = model->BindingsOf(class_);
    if (!resolved) return late_.end();
    for (const ObjectModel::Binding& b : resolved->byIID) {
        if (bindings_ && bindings_->Find(b.iid)) continue;
        // An implementation the boss's table binds already keeps its one instance at its place.
        size_t place = kNoPlace;
        for (size_t n = 0; bindings_ && n < bindings_->byIID.size(); ++n) {
            if (bindings_->byIID[n].impl == b.impl) place = bindings_->implementationOf[n];
        }
        late_.emplace(b.iid, Binding{b.impl, b.entry, place});
    }
    return late_.find(iid);
}

IPMUnknown* Boss::Instantiate(const Binding& binding) const {
    const size_t placed = bindings_ ? bindings_->implementations : 0;
    if (binding.place < placed) {
        if (binding.place < instances_.size() && instances_[binding.place].object)
            return instances_[binding.place].object;
    } else {
        for (size_t at = placed; at < instances_.size(); ++at) {
            if (instances_[at].impl == binding.impl && instances_[at].object) return instances_[at].object;
        }
    }
    // A boss being torn down builds nothing new: an implementation's destructor that asks for a
    // sibling already gone gets null rather than a fresh object nobody would destroy.
    if (dying_ || !binding.entry || !binding.entry->create || !binding.entry->size) return nullptr;
    const size_t size = binding.entry->size();
    void* memory = std::calloc(1, size ? size : 1);
    if (!memory) return nullptr;
    IPMUnknown* object = binding.entry->create(memory, const_cast<Boss*>(this));
    if (!object) {
        std::free(memory);
        return nullptr;
    }
    // The places of every implementation the class binds, taken at the first: a boss asked
    // for interface after interface (a page item a scan reads) finds each at its place, and
    // its instances never move in a heap a large document has filled. (A constructor that
    // made a sibling has taken them already.)
    if (instances_.size() < placed) instances_.resize(placed);
    const Instance instance{binding.impl, ++made_, binding.entry, memory, object};
    // A constructor that asked for its own interface has filled the place already: this one is
    // kept after the places, to be destroyed with the rest.
    if (binding.place < placed && !instances_[binding.place].object)
        instances_[binding.place] = instance;
    else
        instances_.push_back(instance);
    return object;
}

void Boss::AddRef() const {
    ++refs_;
#if defined(PAGEHOST_LEAK_LEDGER)
    ledger::ReferenceChanged(ledger_.get(), class_, 1);
#endif
}

void Boss::Release() const {
    --refs_;
#if defined(PAGEHOST_LEAK_LEDGER)
    ledger::ReferenceChanged(ledger_.get(), class_, -1);
#endif
    if (refs_ > 0 || dying_) return;
    dying_ = true;
    // Reverse order of construction: a later implementation may have been built from (and so
    // lean on) an earlier one. Each leaves its place before it goes, so that a sibling's
    // destructor asking for it finds nothing.
    std::vector<size_t> order;
    order.reserve(made_);
    for (size_t at = 0; at < instances_.size(); ++at) {
        if (instances_[at].object) order.push_back(at);
    }
    std::sort(order.begin(), order.end(),
              [this](size_t a, size_t b) { return instances_[a].made > instances_[b].made; });
    for (const size_t at : order) {
        const Instance instance = instances_[at];
        instances_[at] = Instance{};
        if (instance.entry->destroy) instance.entry->destroy(instance.object);
        std::free(instance.memory);
    }
    delete this;
}

ImplementationID Boss::ImplementationOf(const IPMUnknown* object) const {
    for (const Instance& instance : instances_) {
        if (object && instance.object == object) return instance.impl;
    }
    return ImplementationID();
}

const FactoryEntry* Boss::EntryOf(const IPMUnknown* object) const {
    for (const Instance& instance : instances_) {
        if (object && instance.object == object) return instance.entry;
    }
    return nullptr;
}

PMIID ImplementedInterface(const IPMUnknown* object) {
    if (!object) return kInvalidInterfaceID;
    // Every implementation answers its boss for IID_IUNKNOWN.
    const IPMUnknown* boss = object->QueryInterface(IID_IUNKNOWN);
    if (!boss) return kInvalidInterfaceID;
    const auto* made = AsBoss(boss);
    const FactoryEntry* entry = made ? made->EntryOf(object) : nullptr;
    boss->Release();
    return entry ? entry->iid : kInvalidInterfaceID;
}

void QueriedAsWrongType(const IPMUnknown* answer, PMIID expected) {
    const IPMUnknown* boss = answer->QueryInterface(IID_IUNKNOWN);
    const auto* made = AsBoss(boss);
    std::fprintf(
        stderr,
        "pagehost: implementation %s of class %s implements interface %s, not the %s it is taken for\n",
        textsupport::HexID(made ? made->ImplementationOf(answer).Get() : 0).c_str(),
        textsupport::HexID(made ? made->GetClass().Get() : 0).c_str(),
        textsupport::HexID(ImplementedInterface(answer).Get()).c_str(),
        textsupport::HexID(expected.Get()).c_str());
    std::abort();
}

ImplementationID InstanceImplementation(const IPMUnknown* boss, const IPMUnknown* object) {
    const auto* made = AsBoss(boss);
    return made ? made->ImplementationOf(object) : ImplementationID();
}

bool SetBossHome(const IPMUnknown* boss, const void* owner, const void* entry) {
    const Boss* made = AsBoss(boss);
    if (made) made->SetHome(owner, entry);
    return made != nullptr;
}

std::pair<const void*, const void*> BossHome(const IPMUnknown* boss) {
    const Boss* made = AsBoss(boss);
    return made ? made->Home() : std::pair<const void*, const void*>{nullptr, nullptr};
}

const ObjectModel::ClassBindings* BindingsOfBoss(const IPMUnknown* boss) {
    const Boss* made = AsBoss(boss);
    const ObjectModel* model = ObjectModel::Current();
    if (!made || !model) return nullptr;
    if (const ObjectModel::ClassBindings* own = made->CurrentBindings(*model)) return own;
    return model->FindBindings(made->GetClass());
}

ClassID ClassOfBoss(const IPMUnknown* boss) {
    const auto* made = AsBoss(boss);
    return made ? made->GetClass() : kInvalidClass;
}

}  // namespace pagehost
