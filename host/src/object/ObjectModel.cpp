#include "object/ObjectModel.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <iterator>

#include "object/CreateObject.h"
#include "object/HostIDs.h"
#include "object/Boss.h"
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

// Merges `added` (sorted, one record an ID) into `into`: a record of an ID already there takes
// its place, and `replaced` is told of the one it replaces.
template <typename Rec, typename Replaced>
void MergeInto(std::vector<Rec>& into, std::vector<Rec> added, Replaced replaced) {
    if (added.empty()) return;
    const auto at = std::lower_bound(into.begin(), into.end(), Key(added.front()),
                                     [](const Rec& r, uint32_t k) { return Key(r) < k; });
    if (at == into.end() || Key(added.back()) < Key(*at)) {
        // Nothing of `into` lies among the added IDs: they go in as one block.
        into.insert(at, added.begin(), added.end());
        return;
    }
    std::vector<Rec> merged;
    merged.reserve(into.size() + added.size());
    merged.insert(merged.end(), into.begin(), at);
    auto a = at;
    auto b = added.begin();
    while (a != into.end() && b != added.end()) {
        if (Key(*a) < Key(*b)) {
            merged.push_back(*a++);
        } else {
            if (Key(*a) == Key(*b)) replaced(*a++);
            merged.push_back(*b++);
        }
    }
    merged.insert(merged.end(), a, into.end());
    merged.insert(merged.end(), b, added.end());
    into.swap(merged);
}

// Drops the records `owner` holds, all of them at or after ID `from`, telling `dropped` of each.
template <typename Rec, typename Dropped>
void DropOwned(std::vector<Rec>& list, PluginID owner, uint32_t from, Dropped dropped) {
    auto out =
        std::lower_bound(list.begin(), list.end(), from, [](const Rec& r, uint32_t k) { return Key(r) < k; });
    for (auto in = out; in != list.end(); ++in) {
        if (in->owner == owner) {
            dropped(*in);
        } else {
            *out++ = *in;
        }
    }
    list.erase(out, list.end());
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
    const Factory* factory = FindIn(factories_, impl.Get());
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
        if (const Factory* owner = FindIn(factories_, id))
            return "implementation " + textsupport::HexID(id) + " is already registered by plug-in " +
                   textsupport::HexID(owner->owner.Get());
        if (FindIn(aliases_, id)) return "implementation " + textsupport::HexID(id) + " is already an alias";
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
        if (const ClassDef* known = FindIn(classes_, own[n])) {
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
        if (FindIn(factories_, aliases[n]) || FindIn(aliases_, aliases[n]) || n == aliasRepeated)
            return "implementation alias " + textsupport::HexID(aliases[n]) + " is already in use";
    }
    return {};
}

bool ObjectModel::InterfaceRecorded(PMIID iid) const {
    if (recordedStale_) {
        recordedIIDs_.clear();
        for (const Factory& f : factories_)
            if (f.entry->iid.IsValid()) recordedIIDs_.push_back(f.entry->iid);
        std::sort(recordedIIDs_.begin(), recordedIIDs_.end());
        recordedIIDs_.erase(std::unique(recordedIIDs_.begin(), recordedIIDs_.end()), recordedIIDs_.end());
        recordedStale_ = false;
    }
    return std::binary_search(recordedIIDs_.begin(), recordedIIDs_.end(), iid);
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
    ++generation_;
    // (Emptying an empty table still clears its every bucket.)
    if (!resolved_.empty()) resolved_.clear();
    if (!found_.empty()) found_.clear();
    Part part;
    part.plugin = plugin;

    std::vector<Factory> factories;
    factories.reserve(entries.size());
    for (const FactoryEntry* entry : entries) factories.push_back(Factory{entry->id, plugin, entry});
    SortKeepingLast(factories);
    if (!recordedStale_) {
        std::vector<PMIID> gained;
        gained.reserve(factories.size());
        for (const Factory& f : factories)
            if (f.entry->iid.IsValid()) gained.push_back(f.entry->iid);
        std::sort(gained.begin(), gained.end());
        std::vector<PMIID> merged;
        merged.reserve(recordedIIDs_.size() + gained.size());
        std::set_union(recordedIIDs_.begin(), recordedIIDs_.end(), gained.begin(), gained.end(),
                       std::back_inserter(merged));
        recordedIIDs_.swap(merged);
    }
    if (!factories.empty()) part.firstFactory = factories.front().id.Get();
    // An implementation accepted again replaces the earlier one, whose interface may be
    // recorded by no other.
    MergeInto(factories_, std::move(factories), [this](const Factory&) { recordedStale_ = true; });

    std::vector<Alias> aliases;
    aliases.reserve(resources.aliases.size());
    for (const res::ImplementationAlias& alias : resources.aliases) {
        aliases.push_back(Alias{ImplementationID(alias.aliasID), plugin, ImplementationID(alias.targetID)});
    }
    SortKeepingLast(aliases);
    if (!aliases.empty()) part.firstAlias = aliases.front().id.Get();
    MergeInto(aliases_, std::move(aliases), [](const Alias&) {});

    size_t bound = 0, addInCount = 0;
    for (const res::ClassDescription& cls : resources.classes)
        (cls.addIn ? addInCount : bound) += cls.bindings.size();
    // Reserved whole, so that the class records can point into it as it fills.
    part.bindings.reserve(bound);
    std::vector<ClassDef> classes;
    std::vector<AddIn> addIns;
    addIns.reserve(addInCount);
    for (const res::ClassDescription& cls : resources.classes) {
        if (cls.addIn) {
            for (const res::InterfaceBinding& b : cls.bindings) {
                addIns.push_back(AddIn{plugin, ClassID(cls.classID), PMIID(b.interfaceID),
                                       ImplementationID(b.implementationID)});
            }
            continue;
        }
        const Bound* first = part.bindings.data() + part.bindings.size();
        for (const res::InterfaceBinding& b : cls.bindings)
            part.bindings.emplace_back(PMIID(b.interfaceID), ImplementationID(b.implementationID));
        classes.push_back(ClassDef{ClassID(cls.classID), plugin, ClassID(cls.parentID), first,
                                   static_cast<uint32_t>(cls.bindings.size())});
    }
    SortKeepingLast(classes);
    if (!classes.empty()) part.firstClass = classes.front().id.Get();
    MergeInto(classes_, std::move(classes), [](const ClassDef&) {});

    // Kept by class, so that resolving a class reads its own add-ins rather than every
    // plug-in's: each class's after its earlier ones.
    if (!addIns.empty()) {
        auto byClass = [](const AddIn& a, const AddIn& b) { return a.cls < b.cls; };
        std::stable_sort(addIns.begin(), addIns.end(), byClass);
        std::vector<AddIn> merged;
        merged.reserve(addIns_.size() + addIns.size());
        std::merge(addIns_.begin(), addIns_.end(), addIns.begin(), addIns.end(), std::back_inserter(merged),
                   byClass);
        addIns_.swap(merged);
    }
    parts_.push_back(std::move(part));
}

void ObjectModel::RemovePlugin(PluginID plugin) {
    // The tables change: bosses made before no longer hold the model's own.
    ++generation_;
    if (!resolved_.empty()) resolved_.clear();
    if (!found_.empty()) found_.clear();
    recorded_.erase(std::remove_if(recorded_.begin(), recorded_.end(),
                                   [plugin](const auto& r) { return r.first == plugin; }),
                    recorded_.end());
    Part from;
    bool others = false;
    for (const Part& part : parts_) {
        if (part.plugin != plugin) {
            others = true;
            continue;
        }
        from.firstFactory = std::min(from.firstFactory, part.firstFactory);
        from.firstAlias = std::min(from.firstAlias, part.firstAlias);
        from.firstClass = std::min(from.firstClass, part.firstClass);
    }
    if (!others) {
        // The plug-in holds whatever is left (the host's own go last, as the model goes).
        factories_.clear();
        aliases_.clear();
        classes_.clear();
        addIns_.clear();
        recordedIIDs_.clear();
        recordedStale_ = false;
        parts_.clear();
        return;
    }
    DropOwned(factories_, plugin, from.firstFactory, [this](const Factory&) { recordedStale_ = true; });
    DropOwned(aliases_, plugin, from.firstAlias, [](const Alias&) {});
    DropOwned(classes_, plugin, from.firstClass, [](const ClassDef&) {});
    addIns_.erase(std::remove_if(addIns_.begin(), addIns_.end(),
                                 [plugin](const AddIn& a) { return a.owner == plugin; }),
                  addIns_.end());
    parts_.erase(std::remove_if(parts_.begin(), parts_.end(),
                                [plugin](const Part& part) { return part.plugin == plugin; }),
                 parts_.end());
}

const ObjectModel::ClassDef* ObjectModel::FindClass(ClassID cls) const { return FindIn(classes_, cls.Get()); }

bool ObjectModel::HasClass(ClassID cls) const { return FindClass(cls) != nullptr; }

std::optional<PluginID> ObjectModel::ClassOwner(ClassID cls) const {
    const ClassDef* def = FindClass(cls);
    if (!def) return std::nullopt;
    return def->owner;
}

bool ObjectModel::ChainOf(ClassID cls, std::vector<const ClassDef*>& chain) const {
    chain.clear();
    for (ClassID c = cls; c.IsValid();) {
        const ClassDef* def = FindClass(c);
        if (!def || chain.size() >= kMaxParentDepth) return false;
        chain.push_back(def);
        c = def->parent;
    }
    std::reverse(chain.begin(), chain.end());
    return !chain.empty();
}

bool ObjectModel::ResolveBindings(ClassID cls, std::map<PMIID, ImplementationID>& out) const {
    // Root first, so that each class's own bindings and its add-ins override what it inherits.
    std::vector<const ClassDef*> chain;
    if (!ChainOf(cls, chain)) return false;
    out.clear();
    for (const ClassDef* c : chain) {
        for (uint32_t n = 0; n < c->count; ++n) out[c->bindings[n].first] = c->bindings[n].second;
        const auto first = std::lower_bound(addIns_.begin(), addIns_.end(), c->id,
                                            [](const AddIn& a, ClassID k) { return a.cls < k; });
        for (auto a = first; a != addIns_.end() && a->cls == c->id; ++a) out[a->iid] = a->impl;
    }
    return true;
}

bool ObjectModel::Binds(ClassID cls, PMIID iid) const {
    // The whole chain is walked even once the interface is found: a class with an unknown parent
    // binds nothing, as it cannot be made.
    bool bound = false;
    int depth = 0;
    for (ClassID c = cls; c.IsValid();) {
        const ClassDef* def = FindClass(c);
        if (!def || depth++ >= kMaxParentDepth) return false;
        if (!bound) {
            for (uint32_t n = 0; !bound && n < def->count; ++n) bound = def->bindings[n].first == iid;
            const auto first = std::lower_bound(addIns_.begin(), addIns_.end(), c,
                                                [](const AddIn& a, ClassID k) { return a.cls < k; });
            for (auto a = first; !bound && a != addIns_.end() && a->cls == c; ++a) bound = a->iid == iid;
        }
        c = def->parent;
    }
    return bound;
}

const FactoryEntry* ObjectModel::FindFactory(ImplementationID impl) const {
    const auto known = found_.find(impl.Get());
    if (known != found_.end()) return known->second;
    const FactoryEntry* entry = nullptr;
    ImplementationID id = impl;
    for (int depth = 0; depth < kMaxAliasDepth; ++depth) {
        if (const Factory* f = FindIn(factories_, id.Get())) {
            entry = f->entry;
            break;
        }
        const Alias* a = FindIn(aliases_, id.Get());
        if (!a) break;
        id = a->target;
    }
    found_.emplace(impl.Get(), entry);
    return entry;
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
    const auto cached = resolved_.find(cls.Get());
    if (cached != resolved_.end()) return cached->second;
    std::map<PMIID, ImplementationID> resolved;
    if (!ResolveBindings(cls, resolved)) return nullptr;
    auto table = std::make_shared<ClassBindings>();
    table->byIID.reserve(resolved.size());
    table->implementationOf.reserve(resolved.size());
    std::map<ImplementationID, uint32_t> places;
    for (const auto& [iid, impl] : resolved) {
        table->byIID.push_back(Binding{iid, impl, FindFactory(impl)});
        const auto [place, first] = places.emplace(impl, static_cast<uint32_t>(places.size()));
        table->implementationOf.push_back(place->second);
        const FactoryEntry* entry = table->byIID.back().entry;
        if (entry && entry->readWrite && first) table->persistent.push_back(table->byIID.back());
    }
    table->implementations = places.size();
    table->places.resize(places.size());
    for (const Binding& b : table->byIID) {
        Binding& place = table->places[places.at(b.impl)];
        if (!place.impl.IsValid()) place = b;
    }
    table->resolvedBy = this;
    table->resolvedAt = generation_;
    table->IndexIIDs();
    PlaceInBlock(*table);
    std::sort(table->persistent.begin(), table->persistent.end(),
              [](const Binding& a, const Binding& b) { return a.impl < b.impl; });
    return resolved_.emplace(cls.Get(), std::move(table)).first->second;
}

const ObjectModel::ClassBindings* ObjectModel::FindBindings(ClassID cls) const {
    const auto cached = resolved_.find(cls.Get());
    if (cached != resolved_.end()) return cached->second.get();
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
