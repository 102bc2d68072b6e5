#include "object/ObjectModel.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <iterator>

#include "object/CreateObject.h"
#include "object/HostIDs.h"
#include "object/Boss.h"
#include "object/FlatIDMap.h"
#include "run/RunParts.h"
#include "types/TextSupport.h"

namespace pagehost {

namespace {

// The run's object model: the runtime's from its start to its quit (a test's own in between).
struct ModelPart : RunPart {
    ObjectModel* current = nullptr;
};

ObjectModel*& CurrentModel() { return RunParts::Current().Get<ModelPart>().current; }

std::string HexList(const std::vector<uint32_t>& values) {
    std::string out;
    for (uint32_t v : values) {
        if (!out.empty()) out += ", ";
        out += textsupport::HexID(v);
    }
    return out;
}

uint32_t Key(uint32_t id) { return id; }
template <typename Tag>
uint32_t Key(TypedID<Tag> id) {
    return id.Get();
}
template <typename Rec>
uint32_t Key(const Rec& rec) {
    return Key(rec.id);
}

// The record of `id` in a list sorted by ID, or null. A search without a branch on the
// comparison: the model is asked of every class of every plug-in as the host starts.
template <typename Rec>
const Rec* FindIn(const std::vector<Rec>& list, uint32_t id) {
    if (list.empty()) return nullptr;
    const Rec* base = list.data();
    for (size_t n = list.size(); n > 1;) {
        const size_t half = n / 2;
        base = Key(base[half]) <= id ? base + half : base;
        n -= half;
    }
    return Key(*base) == id ? base : nullptr;
}

// Sorts `list` by ID keeping, of records with one ID, the last in the order given (what a map
// assigned in that order would hold).
template <typename Rec>
void SortKeepingLast(std::vector<Rec>& list) {
    std::stable_sort(list.begin(), list.end(), [](const Rec& a, const Rec& b) { return Key(a) < Key(b); });
    size_t kept = 0;
    for (size_t n = 0; n < list.size(); ++n) {
        if (n + 1 < list.size() && Key(list[n + 1]) == Key(list[n])) continue;
        list[kept++] = list[n];
    }
    list.resize(kept);
}

// The place of the first ID in `ids` that an earlier one repeats, or ids.size() when none does.
size_t FirstRepeated(const std::vector<uint32_t>& ids) {
    std::vector<std::pair<uint32_t, size_t>> sorted;
    sorted.reserve(ids.size());
    for (size_t n = 0; n < ids.size(); ++n) sorted.emplace_back(ids[n], n);
    std::sort(sorted.begin(), sorted.end());
    size_t first = ids.size();
    for (size_t n = 1; n < sorted.size(); ++n)
        if (sorted[n].first == sorted[n - 1].first) first = std::min(first, sorted[n].second);
    return first;
}

// A class whose instances take no more than this together is made in one allocation with its
// boss: an object of a few small implementations (an attribute, a found problem) made by the
// thousand costs one allocation rather than one an implementation, and a boss that never asks
// for some of them wastes little.
constexpr size_t kSmallBoss = 256;

// Gives each place of a small class its part of the boss's block (see ClassBindings::blockAt).
void PlaceInBlock(ObjectModel::ClassBindings& table) {
    std::vector<const FactoryEntry*> entries(table.implementations);
    for (size_t n = 0; n < table.byIID.size(); ++n) entries[table.implementationOf[n]] = table.byIID[n].entry;
    constexpr size_t kAlign = alignof(std::max_align_t);
    std::vector<uint32_t> at{0};
    size_t end = 0;
    for (const FactoryEntry* entry : entries) {
        const size_t size = entry && entry->create && entry->size ? entry->size() : 0;
        end += (size + kAlign - 1) / kAlign * kAlign;
        if (end > kSmallBoss) return;
        at.push_back(static_cast<uint32_t>(end));
    }
    table.blockAt = std::move(at);
}

// Alias chains are short in practice; the bound stops a cycle from spinning forever.
constexpr int kMaxAliasDepth = 16;
// Deeper than any real class hierarchy; stops a parent cycle.
constexpr int kMaxParentDepth = 64;

}  // namespace

struct ObjectModel::ClassDef {
    ClassID id;
    PluginID owner;
    ClassID parent;
    // The class's own bindings, in the order declared: held by the part that declared it.
    const std::pair<PMIID, ImplementationID>* bindings;
    uint32_t count;
};

struct ObjectModel::Registry {
    struct Factory {
        PluginID owner;
        const FactoryEntry* entry;
    };
    struct Alias {
        PluginID owner;
        ImplementationID target;
    };
    struct AddIn {
        PluginID owner;
        ClassID cls;
        PMIID iid;
        ImplementationID impl;
    };
    // What one AddPlugin call brought, kept as it came: the index points at its classes (a
    // vector's storage stays where it is when the vector moves), and removing its plug-in looks
    // up its own IDs rather than walking everything accepted.
    struct Part {
        PluginID plugin;
        std::vector<std::pair<PMIID, ImplementationID>> bindings;
        std::vector<ClassDef> classes;
        std::vector<const FactoryEntry*> factories;
        std::vector<uint32_t> aliases;
    };

    // Keeps `value` for `key`, in place of what was kept for it; answers whether there was.
    template <typename V>
    static bool Put(FlatIDMap<V>& map, uint32_t key, V value) {
        if (V* held = map.Find(key)) {
            *held = value;
            return true;
        }
        map.Insert(key, value);
        return false;
    }

    // By ID; an ID accepted again holds the later record (ID 0, invalid, is never kept).
    FlatIDMap<Factory> factories;
    FlatIDMap<Alias> aliases;
    FlatIDMap<const ClassDef*> classes;
    std::vector<AddIn> addIns;  // by class, each class's in the order their plug-ins loaded
    std::vector<Part> parts;    // in the order accepted
    // The interfaces accepted implementations record, sorted: what a plug-in's bindings are
    // checked against. Grown as plug-ins are accepted; once an implementation went or was
    // replaced, stale until the next check gathers it again (none is made as the host quits).
    std::vector<PMIID> recordedIIDs;
    bool recordedStale = false;
    // BindingsOf's tables by class; emptied whenever classes, add-ins or factories change.
    FlatIDMap<std::shared_ptr<const ClassBindings>> resolved;

    // Every binding a new boss of `cls` gets, ordered by IID: down the chain from the root, each
    // class's own bindings then its add-ins, a later binding of an IID overriding an earlier one.
    // False when the class or one of its parents is unknown.
    bool Resolve(ClassID cls, std::vector<std::pair<PMIID, ImplementationID>>& out) const;
};

bool ObjectModel::Registry::Resolve(ClassID cls, std::vector<std::pair<PMIID, ImplementationID>>& out) const {
    const ClassDef* chain[kMaxParentDepth];
    int depth = 0;
    for (ClassID c = cls; c.IsValid();) {
        const ClassDef* const* def = classes.Find(c.Get());
        if (!def || depth >= kMaxParentDepth) return false;
        chain[depth++] = *def;
        c = (*def)->parent;
    }
    if (depth == 0) return false;
    struct Ordered {
        PMIID iid;
        uint32_t order;
        ImplementationID impl;
    };
    std::vector<Ordered> all;
    uint32_t order = 0;
    while (depth > 0) {
        const ClassDef* c = chain[--depth];
        for (uint32_t n = 0; n < c->count; ++n)
            all.push_back(Ordered{c->bindings[n].first, order++, c->bindings[n].second});
        const auto first = std::lower_bound(addIns.begin(), addIns.end(), c->id,
                                            [](const AddIn& a, ClassID k) { return a.cls < k; });
        for (auto a = first; a != addIns.end() && a->cls == c->id; ++a)
            all.push_back(Ordered{a->iid, order++, a->impl});
    }
    std::sort(all.begin(), all.end(), [](const Ordered& a, const Ordered& b) {
        return a.iid != b.iid ? a.iid < b.iid : a.order < b.order;
    });
    out.clear();
    out.reserve(all.size());
    for (size_t n = 0; n < all.size(); ++n)
        if (n + 1 == all.size() || all[n + 1].iid != all[n].iid) out.emplace_back(all[n].iid, all[n].impl);
    return true;
}

ObjectModel::ObjectModel() : registry_(std::make_unique<Registry>()) {}

ObjectModel::~ObjectModel() = default;

ObjectModel* ObjectModel::Current() { return CurrentModel(); }

ObjectModel* ObjectModel::SetCurrent(ObjectModel* model) {
    ObjectModel* previous = CurrentModel();
    CurrentModel() = model;
    return previous;
}

void ObjectModel::RecordRegistration(PluginID plugin, const FactoryEntry* entry) {
    if (entry) recorded_.emplace_back(plugin, entry);
}

std::vector<std::pair<PluginID, const FactoryEntry*>> ObjectModel::TakeRecorded() {
    std::vector<std::pair<PluginID, const FactoryEntry*>> out;
    out.swap(recorded_);
    return out;
}

std::optional<PluginID> ObjectModel::FactoryOwner(ImplementationID impl) const {
    const Registry::Factory* factory = registry_->factories.Find(impl.Get());
    if (!factory) return std::nullopt;
    return factory->owner;
}

std::string ObjectModel::CheckRegistrations(const std::vector<const FactoryEntry*>& entries,
                                            const std::vector<uint32_t>& implementationList) const {
    std::vector<uint32_t> registered;
    registered.reserve(entries.size());
    for (const FactoryEntry* entry : entries) registered.push_back(entry->id.Get());
    const size_t repeated = FirstRepeated(registered);
    for (size_t n = 0; n < registered.size(); ++n) {
        const uint32_t id = registered[n];
        if (n == repeated) return "implementation " + textsupport::HexID(id) + " is registered twice";
        if (const Registry::Factory* owner = registry_->factories.Find(id))
            return "implementation " + textsupport::HexID(id) + " is already registered by plug-in " +
                   textsupport::HexID(owner->owner.Get());
        if (registry_->aliases.Find(id))
            return "implementation " + textsupport::HexID(id) + " is already an alias";
    }
    std::sort(registered.begin(), registered.end());
    std::vector<uint32_t> listed(implementationList);
    std::sort(listed.begin(), listed.end());
    listed.erase(std::unique(listed.begin(), listed.end()), listed.end());
    if (listed == registered) return {};
    std::vector<uint32_t> missing, extra;
    std::set_difference(listed.begin(), listed.end(), registered.begin(), registered.end(),
                        std::back_inserter(missing));
    std::set_difference(registered.begin(), registered.end(), listed.begin(), listed.end(),
                        std::back_inserter(extra));
    std::string reason = "implementation list differs from the registered implementations:";
    if (!missing.empty()) reason += " listed but not registered " + HexList(missing) + ";";
    if (!extra.empty()) reason += " registered but not listed " + HexList(extra) + ";";
    reason.pop_back();
    return reason;
}

std::string ObjectModel::CheckClasses(PluginID plugin, const res::ResourceSet& resources) const {
    std::vector<uint32_t> own;
    own.reserve(resources.classes.size());
    for (const res::ClassDescription& cls : resources.classes)
        if (!cls.addIn) own.push_back(cls.classID);
    const size_t repeated = FirstRepeated(own);
    for (size_t n = 0; n < own.size(); ++n) {
        if (const ClassDef* known = FindClass(ClassID(own[n]))) {
            return "class " + textsupport::HexID(own[n]) + " is already declared by plug-in " +
                   textsupport::HexID(known->owner.Get());
        }
        if (n == repeated) return "class " + textsupport::HexID(own[n]) + " is declared twice";
    }
    std::vector<uint32_t> aliases;
    aliases.reserve(resources.aliases.size());
    for (const res::ImplementationAlias& alias : resources.aliases) aliases.push_back(alias.aliasID);
    const size_t aliasRepeated = FirstRepeated(aliases);
    for (size_t n = 0; n < aliases.size(); ++n) {
        if (registry_->factories.Find(aliases[n]) || registry_->aliases.Find(aliases[n]) ||
            n == aliasRepeated)
            return "implementation alias " + textsupport::HexID(aliases[n]) + " is already in use";
    }
    return {};
}

bool ObjectModel::InterfaceRecorded(PMIID iid) const {
    Registry& r = *registry_;
    if (r.recordedStale) {
        r.recordedIIDs.clear();
        for (const Registry::Part& part : r.parts) {
            for (const FactoryEntry* entry : part.factories) {
                const Registry::Factory* held = r.factories.Find(entry->id.Get());
                if (held && held->entry == entry && entry->iid.IsValid())
                    r.recordedIIDs.push_back(entry->iid);
            }
        }
        std::sort(r.recordedIIDs.begin(), r.recordedIIDs.end());
        r.recordedIIDs.erase(std::unique(r.recordedIIDs.begin(), r.recordedIIDs.end()), r.recordedIIDs.end());
        r.recordedStale = false;
    }
    return std::binary_search(r.recordedIIDs.begin(), r.recordedIIDs.end(), iid);
}

std::string ObjectModel::CheckBindings(const std::vector<const FactoryEntry*>& entries,
                                       const res::ResourceSet& resources) const {
    struct OwnEntry {
        uint32_t id;
        const FactoryEntry* entry;
    };
    std::vector<OwnEntry> own;
    own.reserve(entries.size());
    for (const FactoryEntry* entry : entries) own.push_back(OwnEntry{entry->id.Get(), entry});
    SortKeepingLast(own);
    // The interfaces the plug-in's own implementations record, gathered only when a binding names
    // an implementation of another interface, which few do; the accepted ones' are kept counted.
    std::vector<PMIID> ownIIDs;
    bool gathered = false;
    auto isKnown = [&](PMIID iid) {
        if (InterfaceRecorded(iid)) return true;
        if (!gathered) {
            for (const FactoryEntry* entry : entries)
                if (entry->iid.IsValid()) ownIIDs.push_back(entry->iid);
            std::sort(ownIIDs.begin(), ownIIDs.end());
            gathered = true;
        }
        return std::binary_search(ownIIDs.begin(), ownIIDs.end(), iid);
    };
    struct OwnAlias {
        uint32_t id;
        ImplementationID target;
    };
    std::vector<OwnAlias> ownAliases;
    ownAliases.reserve(resources.aliases.size());
    for (const res::ImplementationAlias& alias : resources.aliases)
        ownAliases.push_back(OwnAlias{alias.aliasID, ImplementationID(alias.targetID)});
    SortKeepingLast(ownAliases);
    // The plug-in's own entries and aliases first, then what is accepted already.
    auto entryOf = [&](ImplementationID impl) -> const FactoryEntry* {
        for (int depth = 0; depth < kMaxAliasDepth; ++depth) {
            if (const OwnEntry* e = FindIn(own, impl.Get())) return e->entry;
            const OwnAlias* a = FindIn(ownAliases, impl.Get());
            if (!a) return FindFactory(impl);
            impl = a->target;
        }
        return nullptr;
    };
    for (const res::ClassDescription& cls : resources.classes) {
        for (const res::InterfaceBinding& b : cls.bindings) {
            const PMIID iid(b.interfaceID);
            const FactoryEntry* entry = entryOf(ImplementationID(b.implementationID));
            if (!entry || !entry->iid.IsValid() || entry->iid == iid || !isKnown(iid)) continue;
            return std::string(cls.addIn ? "add-in onto class " : "class ") +
                   textsupport::HexID(cls.classID) + " binds interface " + textsupport::HexID(b.interfaceID) +
                   " to implementation " + textsupport::HexID(b.implementationID) +
                   ", which implements interface " + textsupport::HexID(entry->iid.Get());
        }
    }
    return {};
}

void ObjectModel::AddPlugin(PluginID plugin, const std::vector<const FactoryEntry*>& entries,
                            const res::ResourceSet& resources) {
    Registry& r = *registry_;
    ++generation_;
    r.resolved.Clear();
    Registry::Part part;
    part.plugin = plugin;

    part.factories = entries;
    r.factories.Reserve(r.factories.Size() + entries.size());
    for (const FactoryEntry* entry : entries) {
        // An implementation accepted again replaces the earlier one, whose interface may be
        // recorded by no other.
        if (entry->id.IsValid() &&
            Registry::Put(r.factories, entry->id.Get(), Registry::Factory{plugin, entry}))
            r.recordedStale = true;
    }
    if (!r.recordedStale) {
        std::vector<PMIID> gained;
        gained.reserve(entries.size());
        for (const FactoryEntry* entry : entries)
            if (entry->iid.IsValid()) gained.push_back(entry->iid);
        std::sort(gained.begin(), gained.end());
        std::vector<PMIID> merged;
        merged.reserve(r.recordedIIDs.size() + gained.size());
        std::set_union(r.recordedIIDs.begin(), r.recordedIIDs.end(), gained.begin(), gained.end(),
                       std::back_inserter(merged));
        r.recordedIIDs.swap(merged);
    }

    part.aliases.reserve(resources.aliases.size());
    r.aliases.Reserve(r.aliases.Size() + resources.aliases.size());
    for (const res::ImplementationAlias& alias : resources.aliases) {
        if (alias.aliasID == 0) continue;
        Registry::Put(r.aliases, alias.aliasID, Registry::Alias{plugin, ImplementationID(alias.targetID)});
        part.aliases.push_back(alias.aliasID);
    }

    size_t bound = 0, classCount = 0;
    std::vector<Registry::AddIn> addIns;
    for (const res::ClassDescription& cls : resources.classes) {
        if (cls.addIn) {
            for (const res::InterfaceBinding& b : cls.bindings) {
                addIns.push_back(Registry::AddIn{plugin, ClassID(cls.classID), PMIID(b.interfaceID),
                                                 ImplementationID(b.implementationID)});
            }
        } else if (cls.classID != 0) {
            bound += cls.bindings.size();
            ++classCount;
        }
    }
    // Reserved whole, so that the class records and the index can point into them as they fill.
    part.bindings.reserve(bound);
    part.classes.reserve(classCount);
    r.classes.Reserve(r.classes.Size() + classCount);
    for (const res::ClassDescription& cls : resources.classes) {
        if (cls.addIn || cls.classID == 0) continue;
        const std::pair<PMIID, ImplementationID>* first = part.bindings.data() + part.bindings.size();
        for (const res::InterfaceBinding& b : cls.bindings)
            part.bindings.emplace_back(PMIID(b.interfaceID), ImplementationID(b.implementationID));
        part.classes.push_back(ClassDef{ClassID(cls.classID), plugin, ClassID(cls.parentID), first,
                                        static_cast<uint32_t>(cls.bindings.size())});
        Registry::Put(r.classes, cls.classID, static_cast<const ClassDef*>(&part.classes.back()));
    }

    // Kept by class, so that resolving a class reads its own add-ins rather than every
    // plug-in's: each class's after its earlier ones.
    if (!addIns.empty()) {
        auto byClass = [](const Registry::AddIn& a, const Registry::AddIn& b) { return a.cls < b.cls; };
        std::stable_sort(addIns.begin(), addIns.end(), byClass);
        std::vector<Registry::AddIn> merged;
        merged.reserve(r.addIns.size() + addIns.size());
        std::merge(r.addIns.begin(), r.addIns.end(), addIns.begin(), addIns.end(), std::back_inserter(merged),
                   byClass);
        r.addIns.swap(merged);
    }
    r.parts.push_back(std::move(part));
}

void ObjectModel::RemovePlugin(PluginID plugin) {
    Registry& r = *registry_;
    // The tables change: bosses made before no longer hold the model's own.
    ++generation_;
    r.resolved.Clear();
    recorded_.erase(std::remove_if(recorded_.begin(), recorded_.end(),
                                   [plugin](const auto& rec) { return rec.first == plugin; }),
                    recorded_.end());
    const bool others = std::any_of(r.parts.begin(), r.parts.end(),
                                    [plugin](const Registry::Part& part) { return part.plugin != plugin; });
    if (!others) {
        // The plug-in holds whatever is left (the host's own go last, as the model goes).
        *registry_ = Registry();
        return;
    }
    for (const Registry::Part& part : r.parts) {
        if (part.plugin != plugin) continue;
        for (const FactoryEntry* entry : part.factories) {
            const Registry::Factory* held = r.factories.Find(entry->id.Get());
            if (held && held->owner == plugin) {
                r.factories.Erase(entry->id.Get());
                r.recordedStale = true;
            }
        }
        for (uint32_t id : part.aliases) {
            const Registry::Alias* held = r.aliases.Find(id);
            if (held && held->owner == plugin) r.aliases.Erase(id);
        }
        for (const ClassDef& def : part.classes) {
            const ClassDef* const* held = r.classes.Find(def.id.Get());
            if (held && (*held)->owner == plugin) r.classes.Erase(def.id.Get());
        }
    }
    r.addIns.erase(std::remove_if(r.addIns.begin(), r.addIns.end(),
                                  [plugin](const Registry::AddIn& a) { return a.owner == plugin; }),
                   r.addIns.end());
    r.parts.erase(std::remove_if(r.parts.begin(), r.parts.end(),
                                 [plugin](const Registry::Part& part) { return part.plugin == plugin; }),
                  r.parts.end());
}

const ObjectModel::ClassDef* ObjectModel::FindClass(ClassID cls) const {
    const ClassDef* const* held = registry_->classes.Find(cls.Get());
    return held ? *held : nullptr;
}

bool ObjectModel::HasClass(ClassID cls) const { return FindClass(cls) != nullptr; }

std::optional<PluginID> ObjectModel::ClassOwner(ClassID cls) const {
    const ClassDef* def = FindClass(cls);
    if (!def) return std::nullopt;
    return def->owner;
}

bool ObjectModel::ResolveBindings(ClassID cls, std::map<PMIID, ImplementationID>& out) const {
    std::vector<std::pair<PMIID, ImplementationID>> resolved;
    if (!registry_->Resolve(cls, resolved)) return false;
    out.clear();
    for (const auto& [iid, impl] : resolved) out.emplace_hint(out.end(), iid, impl);
    return true;
}

bool ObjectModel::Binds(ClassID cls, PMIID iid) const {
    // The whole chain is walked even once the interface is found: a class with an unknown parent
    // binds nothing, as it cannot be made.
    const auto& addIns = registry_->addIns;
    bool bound = false;
    int depth = 0;
    for (ClassID c = cls; c.IsValid();) {
        const ClassDef* def = FindClass(c);
        if (!def || depth++ >= kMaxParentDepth) return false;
        if (!bound) {
            for (uint32_t n = 0; !bound && n < def->count; ++n) bound = def->bindings[n].first == iid;
            const auto first =
                std::lower_bound(addIns.begin(), addIns.end(), c,
                                 [](const Registry::AddIn& a, ClassID k) { return a.cls < k; });
            for (auto a = first; !bound && a != addIns.end() && a->cls == c; ++a) bound = a->iid == iid;
        }
        c = def->parent;
    }
    return bound;
}

const FactoryEntry* ObjectModel::FindFactory(ImplementationID impl) const {
    const Registry& r = *registry_;
    for (int depth = 0; depth < kMaxAliasDepth; ++depth) {
        if (const Registry::Factory* f = r.factories.Find(impl.Get())) return f->entry;
        const Registry::Alias* a = r.aliases.Find(impl.Get());
        if (!a) return nullptr;
        impl = a->target;
    }
    return nullptr;
}

namespace {

size_t SlotOf(PMIID iid, int bits) { return (iid.Get() * 0x9E3779B1u) >> (32 - bits); }

}  // namespace

void ObjectModel::ClassBindings::IndexIIDs() {
    slotBits_ = 1;
    while ((size_t{1} << slotBits_) < 2 * byIID.size()) ++slotBits_;
    slots_.assign(size_t{1} << slotBits_, -1);
    const size_t mask = slots_.size() - 1;
    for (size_t n = 0; n < byIID.size(); ++n) {
        size_t at = SlotOf(byIID[n].iid, slotBits_);
        while (slots_[at] >= 0) at = (at + 1) & mask;
        slots_[at] = static_cast<int32_t>(n);
    }
}

const ObjectModel::Binding* ObjectModel::ClassBindings::Find(PMIID iid) const {
    if (!slots_.empty()) {
        const size_t mask = slots_.size() - 1;
        for (size_t at = SlotOf(iid, slotBits_);; at = (at + 1) & mask) {
            const int32_t n = slots_[at];
            if (n < 0) return nullptr;
            if (byIID[static_cast<size_t>(n)].iid == iid) return &byIID[static_cast<size_t>(n)];
        }
    }
    const auto it = std::lower_bound(byIID.begin(), byIID.end(), iid,
                                     [](const Binding& b, PMIID id) { return b.iid < id; });
    return it != byIID.end() && it->iid == iid ? &*it : nullptr;
}

std::shared_ptr<const ObjectModel::ClassBindings> ObjectModel::BindingsOf(ClassID cls) const {
    if (const auto* cached = registry_->resolved.Find(cls.Get())) return *cached;
    std::vector<std::pair<PMIID, ImplementationID>> resolved;
    if (!registry_->Resolve(cls, resolved)) return nullptr;
    auto table = std::make_shared<ClassBindings>();
    const size_t count = resolved.size();
    table->byIID.reserve(count);
    for (const auto& [iid, impl] : resolved) table->byIID.push_back(Binding{iid, impl, FindFactory(impl)});
    // Each distinct implementation (as bound) has a place, numbered in the order it first comes
    // by IID. Ordered by implementation, the bindings of one lie together, its first one first.
    std::vector<std::pair<uint32_t, uint32_t>> byImpl(count);
    for (size_t n = 0; n < count; ++n) byImpl[n] = {table->byIID[n].impl.Get(), static_cast<uint32_t>(n)};
    std::sort(byImpl.begin(), byImpl.end());
    auto firstOfItsImpl = [&byImpl](size_t r) { return r == 0 || byImpl[r].first != byImpl[r - 1].first; };
    constexpr uint32_t kNoPlace = UINT32_MAX;
    std::vector<uint32_t> placeAt(count, kNoPlace);  // by binding: the place its implementation starts
    for (size_t r = 0; r < count; ++r)
        if (firstOfItsImpl(r)) placeAt[byImpl[r].second] = 0;
    uint32_t places = 0;
    for (uint32_t& place : placeAt)
        if (place != kNoPlace) place = places++;
    table->implementationOf.resize(count);
    uint32_t first = 0;
    for (size_t r = 0; r < count; ++r) {
        if (firstOfItsImpl(r)) {
            first = byImpl[r].second;
            // Taken by implementation ID, as the persistent bindings are ordered.
            const Binding& b = table->byIID[first];
            if (b.entry && b.entry->readWrite) table->persistent.push_back(b);
        }
        table->implementationOf[byImpl[r].second] = placeAt[first];
    }
    table->implementations = places;
    table->places.resize(places);
    for (size_t n = 0; n < count; ++n) {
        Binding& place = table->places[table->implementationOf[n]];
        if (!place.impl.IsValid()) place = table->byIID[n];
    }
    table->resolvedBy = this;
    table->resolvedAt = generation_;
    table->IndexIIDs();
    PlaceInBlock(*table);
    return registry_->resolved.Insert(cls.Get(), std::move(table));
}

const ObjectModel::ClassBindings* ObjectModel::FindBindings(ClassID cls) const {
    if (const auto* cached = registry_->resolved.Find(cls.Get())) return cached->get();
    return BindingsOf(cls).get();
}

IPMUnknown* ObjectModel::CreateObject(ClassID cls, PMIID iid) {
    std::shared_ptr<const ClassBindings> bindings = BindingsOf(cls);
    if (!bindings || (iid != IID_IUNKNOWN && !bindings->Find(iid))) return nullptr;
    Boss* boss = Boss::Make(cls, std::move(bindings));
    // The boss's own reference becomes the caller's once the interface is in hand.
    IPMUnknown* answer = boss->QueryInterface(iid);
    boss->Release();
    return answer;
}

}  // namespace pagehost

IPMUnknown* CreateObject(ClassID cls, PMIID iid) {
    pagehost::ObjectModel* model = pagehost::ObjectModel::Current();
    return model ? model->CreateObject(cls, iid) : nullptr;
}
