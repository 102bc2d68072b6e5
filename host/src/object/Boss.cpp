#include "object/Boss.h"

#include <cstdlib>

#include "HostIDs.h"
#include "object/LedgerInternal.h"

namespace pagehost {

Boss::Boss(ClassID cls, std::map<PMIID, Binding> bindings) : class_(cls), bindings_(std::move(bindings)) {
    ledger::BossCreated(class_);
    ledger::ReferenceChanged(class_, 1);
}

Boss::~Boss() { ledger::BossDestroyed(class_); }

IPMUnknown* Boss::QueryInterface(PMIID iid) const {
    if (iid == IID_IUNKNOWN) {
        AddRef();
        return const_cast<Boss*>(this);
    }
    auto it = bindings_.find(iid);
    if (it == bindings_.end()) return nullptr;
    IPMUnknown* object = Instantiate(it->second);
    if (object) AddRef();
    return object;
}

IPMUnknown* Boss::Instantiate(const Binding& binding) const {
    for (const Instance& instance : instances_) {
        if (instance.impl == binding.impl) return instance.object;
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
    instances_.push_back(Instance{binding.impl, binding.entry, memory, object});
    return object;
}

void Boss::AddRef() const {
    ++refs_;
    ledger::ReferenceChanged(class_, 1);
}

void Boss::Release() const {
    --refs_;
    ledger::ReferenceChanged(class_, -1);
    if (refs_ > 0 || dying_) return;
    dying_ = true;
    // Reverse order of construction: a later implementation may have been built from (and so
    // lean on) an earlier one.
    while (!instances_.empty()) {
        Instance instance = instances_.back();
        instances_.pop_back();
        if (instance.entry->destroy) instance.entry->destroy(instance.object);
        std::free(instance.memory);
    }
    delete this;
}

}  // namespace pagehost
