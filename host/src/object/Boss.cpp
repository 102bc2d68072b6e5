#include "object/Boss.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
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

namespace {

constexpr size_t kBlockAlign = alignof(std::max_align_t);
constexpr size_t RoundUp(size_t n, size_t to) { return (n + to - 1) / to * to; }

}  // namespace

Boss* Boss::Make(ClassID cls, std::shared_ptr<const ObjectModel::ClassBindings> bindings, uint64_t generation,
                 const ObjectModel* madeBy) {
    const size_t places = bindings ? bindings->implementations : 0;
    const size_t block = bindings && !bindings->blockAt.empty() ? bindings->blockAt.back() : 0;
    const size_t placesAt = RoundUp(sizeof(Boss), alignof(Instance));
    const size_t blockAt = RoundUp(placesAt + places * sizeof(Instance), kBlockAlign);
    static_assert(alignof(Boss) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__ &&
                  kBlockAlign <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    auto* raw = static_cast<std::byte*>(::operator new(blockAt + block));
    auto* first = reinterpret_cast<Instance*>(raw + placesAt);
    for (size_t i = 0; i < places; ++i) new (first + i) Instance{};
    return new (raw)
        Boss(cls, std::move(bindings), generation, madeBy, first, block ? raw + blockAt : nullptr);
}

Boss::Boss(ClassID cls, std::shared_ptr<const ObjectModel::ClassBindings> bindings, uint64_t generation,
           const ObjectModel* madeBy, Instance* places, std::byte* block)
    : class_(cls),
      bindings_(std::move(bindings)),
      generation_(generation),
      madeAt_(generation),
      madeBy_(madeBy),
      places_(places),
      placeCount_(bindings_ ? bindings_->implementations : 0),
      block_(block) {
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
        const Binding* late = LateBinding(iid);
        if (!late) return nullptr;
        object = Instantiate(*late);
    }
    if (object) AddRef();
    return object;
}

Boss::Rare& Boss::TheRare() const {
    if (!rare_) rare_ = std::make_unique<Rare>();
    return *rare_;
}

// The session is made before any plug-in loads, yet plug-ins add interfaces onto it. Bindings the
// boss already has stay as they are (an instance may exist); only interfaces it lacks are added.
const Boss::Binding* Boss::LateBinding(PMIID iid) const {
    if (rare_) {
        const auto known = rare_->late.find(iid);
        if (known != rare_->late.end()) return &known->second;
    }
    const ObjectModel* model = ObjectModel::Current();
    if (!model || dying_ || model->Generation() == generation_) return nullptr;
    generation_ = model->Generation();
    const std::shared_ptr<const ObjectModel::ClassBindings> resolved = model->BindingsOf(class_);
    if (!resolved) return nullptr;
    for (const ObjectModel::Binding& b : resolved->byIID) {
        if (bindings_ && bindings_->Find(b.iid)) continue;
        // An implementation the boss's table binds already keeps its one instance at its place.
        size_t place = kNoPlace;
        for (size_t n = 0; bindings_ && n < bindings_->byIID.size(); ++n) {
            if (bindings_->byIID[n].impl == b.impl) place = bindings_->implementationOf[n];
        }
        TheRare().late.emplace(b.iid, Binding{b.impl, b.entry, place});
    }
    if (!rare_) return nullptr;
    const auto found = rare_->late.find(iid);
    return found != rare_->late.end() ? &found->second : nullptr;
}

IPMUnknown* Boss::Instantiate(const Binding& binding) const {
    Instance* const place = binding.place < placeCount_ ? &places_[binding.place] : nullptr;
    if (place) {
        if (place->object) return place->object;
    } else if (rare_) {
        for (const Instance& instance : rare_->others) {
            if (instance.impl == binding.impl && instance.object) return instance.object;
        }
    }
    // A boss being torn down builds nothing new: an implementation's destructor that asks for a
    // sibling already gone gets null rather than a fresh object nobody would destroy.
    if (dying_ || !binding.entry || !binding.entry->create || !binding.entry->size) return nullptr;
    const size_t size = binding.entry->size();
    // A small class's instance goes in its part of the block, once: a constructor that asks for
    // its own interface gets an instance allocated apart.
    std::byte* const part =
        block_ && place && place->made != kBuilding ? block_ + bindings_->blockAt[binding.place] : nullptr;
    const bool inBlock =
        part && size <= bindings_->blockAt[binding.place + 1] - bindings_->blockAt[binding.place];
    void* owned = nullptr;
    void* memory = nullptr;
    if (inBlock) {
        memory = std::memset(part, 0, size);
        place->made = kBuilding;
    } else {
        memory = owned = std::calloc(1, size ? size : 1);
        if (!memory) return nullptr;
    }
    IPMUnknown* object = binding.entry->create(memory, const_cast<Boss*>(this));
    if (inBlock && !place->object) place->made = 0;
    if (!object) {
        std::free(owned);
        return nullptr;
    }
    const Instance instance{binding.impl, ++made_, binding.entry, owned, object};
    // A constructor that asked for its own interface has filled the place already: this one is
    // kept apart, to be destroyed with the rest. (A constructor that made a sibling has filled
    // that sibling's place.)
    if (place && !place->object)
        *place = instance;
    else
        TheRare().others.push_back(instance);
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
    constexpr size_t kFew = 32;
    Instance* few[kFew];
    std::vector<Instance*> many;
    Instance** order = few;
    size_t count = 0;
    if (made_ > kFew) {
        many.resize(made_);
        order = many.data();
    }
    auto note = [&](Instance& instance) {
        if (instance.object && count < std::max<size_t>(made_, kFew)) order[count++] = &instance;
    };
    for (size_t at = 0; at < placeCount_; ++at) note(places_[at]);
    if (rare_) {
        for (Instance& instance : rare_->others) note(instance);
    }
    std::sort(order, order + count, [](const Instance* a, const Instance* b) { return a->made > b->made; });
    for (size_t i = 0; i < count; ++i) {
        const Instance instance = *order[i];
        *order[i] = Instance{};
        if (instance.entry->destroy) instance.entry->destroy(instance.object);
        std::free(instance.memory);
    }
    this->~Boss();
    ::operator delete(static_cast<void*>(const_cast<Boss*>(this)));
}

const Boss::Instance* Boss::InstanceOf(const IPMUnknown* object) const {
    if (!object) return nullptr;
    for (size_t at = 0; at < placeCount_; ++at) {
        if (places_[at].object == object) return &places_[at];
    }
    if (rare_) {
        for (const Instance& instance : rare_->others) {
            if (instance.object == object) return &instance;
        }
    }
    return nullptr;
}

ImplementationID Boss::ImplementationOf(const IPMUnknown* object) const {
    const Instance* instance = InstanceOf(object);
    return instance ? instance->impl : ImplementationID();
}

const FactoryEntry* Boss::EntryOf(const IPMUnknown* object) const {
    const Instance* instance = InstanceOf(object);
    return instance ? instance->entry : nullptr;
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
