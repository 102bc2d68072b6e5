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

namespace {

// Where the parts of a boss's allocation lie: the boss, the instances of its places, their
// orders and, for a small class, the block.
struct Layout {
    size_t objectsAt, ordersAt, blockAt, end;
    Layout(size_t bossSize, size_t places, size_t block) {
        objectsAt = RoundUp(bossSize, alignof(IPMUnknown*));
        ordersAt = objectsAt + places * sizeof(IPMUnknown*);
        blockAt = ordersAt + places * sizeof(uint16_t);
        if (block) blockAt = RoundUp(blockAt, kBlockAlign);
        end = blockAt + block;
    }
};

}  // namespace

inline IPMUnknown** Boss::Objects() const {
    constexpr size_t at = RoundUp(sizeof(Boss), alignof(IPMUnknown*));
    return reinterpret_cast<IPMUnknown**>(reinterpret_cast<std::byte*>(const_cast<Boss*>(this)) + at);
}

inline uint16_t* Boss::Orders() const {
    const Layout at(sizeof(Boss), PlaceCount(), 0);
    return reinterpret_cast<uint16_t*>(reinterpret_cast<std::byte*>(const_cast<Boss*>(this)) + at.ordersAt);
}

inline std::byte* Boss::Block() const {
    if (!bindings_ || bindings_->blockAt.empty()) return nullptr;
    const Layout at(sizeof(Boss), PlaceCount(), bindings_->blockAt.back());
    return reinterpret_cast<std::byte*>(const_cast<Boss*>(this)) + at.blockAt;
}

inline bool Boss::InBlock(const IPMUnknown* object) const {
    const std::byte* block = Block();
    const auto* at = reinterpret_cast<const std::byte*>(object);
    return block && at >= block && at < block + bindings_->blockAt.back();
}

Boss* Boss::Make(ClassID cls, std::shared_ptr<const ObjectModel::ClassBindings> bindings) {
    const size_t places = bindings ? bindings->implementations : 0;
    const size_t block = bindings && !bindings->blockAt.empty() ? bindings->blockAt.back() : 0;
    const Layout at(sizeof(Boss), places, block);
    static_assert(alignof(Boss) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__ &&
                  kBlockAlign <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    auto* raw = static_cast<std::byte*>(::operator new(at.end));
    std::memset(raw + at.objectsAt, 0, at.blockAt - at.objectsAt);
    return new (raw) Boss(cls, std::move(bindings));
}

Boss::Boss(ClassID cls, std::shared_ptr<const ObjectModel::ClassBindings> bindings)
    : bindings_(std::move(bindings)), class_(cls) {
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
    const ObjectModel::ClassBindings* const table = bindings_.get();
    if (const ObjectModel::Binding* bound = table ? table->Find(iid) : nullptr) {
        // An instance made before answers at once, from its place.
        const size_t place = table->implementationOf[static_cast<size_t>(bound - table->byIID.data())];
        object = Objects()[place];
        if (!object) object = Instantiate(Binding{bound->impl, bound->entry, place});
    } else {
        const Binding* late = LateBinding(iid);
        if (!late) return nullptr;
        object = Instantiate(*late);
    }
    if (object) AddRef();
    return object;
}

Boss::Rare& Boss::TheRare() const {
    if (!rare_) {
        rare_ = std::make_unique<Rare>();
        rare_->generation = bindings_ ? bindings_->resolvedAt : 0;
    }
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
    const uint64_t lookedAt = rare_ ? rare_->generation : bindings_ ? bindings_->resolvedAt : 0;
    if (!model || dying_ || model->Generation() == lookedAt) return nullptr;
    TheRare().generation = model->Generation();
    const std::shared_ptr<const ObjectModel::ClassBindings> resolved = model->BindingsOf(class_);
    if (!resolved) return nullptr;
    for (const ObjectModel::Binding& b : resolved->byIID) {
        if (bindings_ && bindings_->Find(b.iid)) continue;
        // An implementation the boss's table binds already keeps its one instance at its place.
        size_t place = kNoPlace;
        for (size_t n = 0; bindings_ && n < bindings_->byIID.size(); ++n) {
            if (bindings_->byIID[n].impl == b.impl) place = bindings_->implementationOf[n];
        }
        rare_->late.emplace(b.iid, Binding{b.impl, b.entry, place});
    }
    const auto found = rare_->late.find(iid);
    return found != rare_->late.end() ? &found->second : nullptr;
}

IPMUnknown* Boss::Instantiate(const Binding& binding) const {
    const ObjectModel::ClassBindings* const table = bindings_.get();
    const size_t places = table ? table->implementations : 0;
    const bool atPlace = binding.place < places;
    IPMUnknown** const object0 = atPlace ? Objects() + binding.place : nullptr;
    if (atPlace) {
        if (*object0) return *object0;
    } else if (rare_) {
        for (const Instance& instance : rare_->others) {
            if (instance.impl == binding.impl && instance.object) return instance.object;
        }
    }
    // A boss being torn down builds nothing new: an implementation's destructor that asks for a
    // sibling already gone gets null rather than a fresh object nobody would destroy.
    if (dying_ || !binding.entry || !binding.entry->create || !binding.entry->size) return nullptr;
    const size_t size = binding.entry->size();
    uint16_t* const order =
        atPlace ? reinterpret_cast<uint16_t*>(Objects() + places) + binding.place : nullptr;
    // A small class's instance goes in its part of the block, once: a constructor that asks for
    // its own interface gets an instance allocated apart.
    std::byte* part = nullptr;
    if (atPlace && !table->blockAt.empty() && *order != kBuilding) {
        const uint32_t from = table->blockAt[binding.place];
        if (size <= table->blockAt[binding.place + 1] - from) part = Block() + from;
    }
    const bool inBlock = part != nullptr;
    void* owned = nullptr;
    void* memory = nullptr;
    if (inBlock) {
        memory = std::memset(part, 0, size);
        *order = kBuilding;
    } else {
        memory = owned = std::calloc(1, size ? size : 1);
        if (!memory) return nullptr;
    }
    IPMUnknown* object = binding.entry->create(memory, const_cast<Boss*>(this));
    if (inBlock && !*object0) *order = 0;
    if (!object) {
        std::free(owned);
        return nullptr;
    }
    if (made_ < kBuilding - 1) ++made_;
    // A constructor that asked for its own interface has filled the place already: this one is
    // kept apart, to be destroyed with the rest. (A constructor that made a sibling has filled
    // that sibling's place.) A place's instance is what the table says is there.
    if (atPlace && !*object0 && binding.impl == table->places[binding.place].impl &&
        binding.entry == table->places[binding.place].entry) {
        if (owned && owned != static_cast<void*>(object)) TheRare().memories.emplace(object, owned);
        *object0 = object;
        *order = made_;
    } else {
        TheRare().others.push_back(Instance{binding.impl, made_, binding.entry, owned, object});
    }
    return object;
}

void Boss::AddRef() const {
    ++refs_;
#if defined(PAGEHOST_LEAK_LEDGER)
    ledger::ReferenceChanged(ledger_.get(), class_, 1);
#endif
}

inline void Boss::Destroy(const FactoryEntry* entry, IPMUnknown* object, void* memory) {
    if (entry && entry->destroy) entry->destroy(object);
    std::free(memory);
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
    // Each instance made as its order above its index: an index below the place count is a
    // place, the others count the instances kept apart.
    const size_t places = PlaceCount();
    IPMUnknown** const objects = Objects();
    uint16_t* const orders = reinterpret_cast<uint16_t*>(objects + places);
    const size_t others = rare_ ? rare_->others.size() : 0;
    constexpr size_t kFew = 32;
    uint64_t few[kFew];
    std::vector<uint64_t> many;
    uint64_t* order = few;
    if (places + others > kFew) {
        many.resize(places + others);
        order = many.data();
    }
    size_t count = 0;
    for (size_t at = 0; at < places; ++at) {
        if (objects[at]) order[count++] = uint64_t(orders[at]) << 32 | at;
    }
    for (size_t n = 0; n < others; ++n) {
        if (rare_->others[n].object) order[count++] = uint64_t(rare_->others[n].made) << 32 | (places + n);
    }
    std::sort(order, order + count, [](uint64_t a, uint64_t b) { return a > b; });
    const std::byte* const block = Block();
    const std::byte* const blockEnd = block ? block + bindings_->blockAt.back() : nullptr;
    for (size_t i = 0; i < count; ++i) {
        const size_t at = static_cast<uint32_t>(order[i]);
        if (at < places) {
            IPMUnknown* const object = objects[at];
            objects[at] = nullptr;
            orders[at] = 0;
            void* memory = nullptr;
            const auto* start = reinterpret_cast<const std::byte*>(object);
            if (!(start >= block && start < blockEnd)) {
                memory = object;
                if (rare_ && !rare_->memories.empty()) {
                    const auto apart = rare_->memories.find(object);
                    if (apart != rare_->memories.end()) memory = apart->second;
                }
            }
            Destroy(bindings_->places[at].entry, object, memory);
        } else {
            Instance& kept = rare_->others[at - places];
            const Instance instance = kept;
            kept = Instance{};
            Destroy(instance.entry, instance.object, instance.memory);
        }
    }
    this->~Boss();
    ::operator delete(static_cast<void*>(const_cast<Boss*>(this)));
}

size_t Boss::PlaceOf(const IPMUnknown* object) const {
    if (!object) return kNoPlace;
    IPMUnknown** const objects = Objects();
    for (size_t at = 0; at < PlaceCount(); ++at) {
        if (objects[at] == object) return at;
    }
    return kNoPlace;
}

const Boss::Instance* Boss::OtherOf(const IPMUnknown* object) const {
    if (!object || !rare_) return nullptr;
    for (const Instance& instance : rare_->others) {
        if (instance.object == object) return &instance;
    }
    return nullptr;
}

ImplementationID Boss::ImplementationOf(const IPMUnknown* object) const {
    if (const size_t at = PlaceOf(object); at != kNoPlace) return bindings_->places[at].impl;
    const Instance* instance = OtherOf(object);
    return instance ? instance->impl : ImplementationID();
}

const FactoryEntry* Boss::EntryOf(const IPMUnknown* object) const {
    if (const size_t at = PlaceOf(object); at != kNoPlace) return bindings_->places[at].entry;
    const Instance* instance = OtherOf(object);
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

bool SetBossHome(const IPMUnknown* boss, const void* owner, uint32_t slot) {
    const Boss* made = AsBoss(boss);
    if (made) made->SetHome(owner, slot);
    return made != nullptr;
}

std::pair<const void*, uint32_t> BossHome(const IPMUnknown* boss) {
    const Boss* made = AsBoss(boss);
    return made ? made->Home() : std::pair<const void*, uint32_t>{nullptr, 0};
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
