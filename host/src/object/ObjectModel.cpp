#include "object/ObjectModel.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <set>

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

std::string HexList(const std::set<uint32_t>& values) {
    std::string out;
    for (uint32_t v : values) {
        if (!out.empty()) out += ", ";
        out += textsupport::HexID(v);
    }
    return out;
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
    auto it = factories_.find(impl);
    if (it == factories_.end()) return std::nullopt;
    return it->second.owner;
}

std::string ObjectModel::CheckRegistrations(const std::vector<const FactoryEntry*>& entries,
                                            const std::vector<uint32_t>& implementationList) const {
    std::set<uint32_t> registered;
    for (const FactoryEntry* entry : entries) {
        const uint32_t id = entry->id.Get();
        if (!registered.insert(id).second)
            return "implementation " + textsupport::HexID(id) + " is registered twice";
        auto owner = FactoryOwner(entry->id);
        if (owner)
            return "implementation " + textsupport::HexID(id) + " is already registered by plug-in " +
                   textsupport::HexID(owner->Get());
        if (aliases_.count(entry->id))
            return "implementation " + textsupport::HexID(id) + " is already an alias";
    }
    const std::set<uint32_t> listed(implementationList.begin(), implementationList.end());
    if (listed == registered) return {};
    std::set<uint32_t> missing, extra;
    std::set_difference(listed.begin(), listed.end(), registered.begin(), registered.end(),
                        std::inserter(missing, missing.end()));
    std::set_difference(registered.begin(), registered.end(), listed.begin(), listed.end(),
                        std::inserter(extra, extra.end()));
    std::string reason = "implementation list differs from the registered implementations:";
    if (!missing.empty()) reason += " listed but not registered " + HexList(missing) + ";";
    if (!extra.empty()) reason += " registered but not listed " + HexList(extra) + ";";
    reason.pop_back();
    return reason;
}

std::string ObjectModel::CheckClasses(PluginID plugin, const res::ResourceSet& resources) const {
    std::set<uint32_t> own;
    for (const res::ClassDescription& cls : resources.classes) {
        if (cls.addIn) continue;
        const auto known = classes_.find(ClassID(cls.classID));
        if (known != classes_.end()) {
            return "class " + textsupport::HexID(cls.classID) + " is already declared by plug-in " +
                   textsupport::HexID(known->second.owner.Get());
        }
        if (!own.insert(cls.classID).second)
            return "class " + textsupport::HexID(cls.classID) + " is declared twice";
    }
    std::set<uint32_t> aliases;
    for (const res::ImplementationAlias& alias : resources.aliases) {
        const ImplementationID id(alias.aliasID);
        if (factories_.count(id) || aliases_.count(id) || !aliases.insert(alias.aliasID).second) {
            return "implementation alias " + textsupport::HexID(alias.aliasID) + " is already in use";
        }
    }
    return {};
}

std::string ObjectModel::CheckBindings(const std::vector<const FactoryEntry*>& entries,
                                       const res::ResourceSet& resources) const {
    std::map<ImplementationID, const FactoryEntry*> own;
    for (const FactoryEntry* entry : entries) own[entry->id] = entry;
    // The interfaces some implementation records as the one it implements: gathered from every
    // accepted plug-in only when a binding names an implementation of another interface, which
    // few do (gathered for every plug-in loaded, they cost a start a walk of all the factories
    // per plug-in).
    std::set<PMIID> known;
    bool gathered = false;
    auto isKnown = [&](PMIID iid) {
        if (!gathered) {
            for (const FactoryEntry* entry : entries)
                if (entry->iid.IsValid()) known.insert(entry->iid);
            for (const auto& [impl, factory] : factories_)
                if (factory.entry->iid.IsValid()) known.insert(factory.entry->iid);
            gathered = true;
        }
        return known.count(iid) != 0;
    };
    std::map<ImplementationID, ImplementationID> ownAliases;
    for (const res::ImplementationAlias& alias : resources.aliases)
        ownAliases[ImplementationID(alias.aliasID)] = ImplementationID(alias.targetID);
    // The plug-in's own entries and aliases first, then what is accepted already.
    auto entryOf = [&](ImplementationID impl) -> const FactoryEntry* {
        for (int depth = 0; depth < kMaxAliasDepth; ++depth) {
            if (const auto e = own.find(impl); e != own.end()) return e->second;
            const auto a = ownAliases.find(impl);
            if (a == ownAliases.end()) return FindFactory(impl);
            impl = a->second;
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
    resolved_.clear();
    found_.clear();
    for (const FactoryEntry* entry : entries) factories_[entry->id] = Factory{plugin, entry};
    for (const res::ImplementationAlias& alias : resources.aliases) {
        aliases_[ImplementationID(alias.aliasID)] = Alias{plugin, ImplementationID(alias.targetID)};
    }
    for (const res::ClassDescription& cls : resources.classes) {
        if (cls.addIn) {
            for (const res::InterfaceBinding& b : cls.bindings) {
                // Kept by class, so that resolving a class reads its own add-ins rather than
                // every plug-in's: after the class's earlier ones.
                const auto after =
                    std::upper_bound(addIns_.begin(), addIns_.end(), ClassID(cls.classID),
                                     [](ClassID c, const AddIn& a) { return c.Get() < a.cls.Get(); });
                addIns_.insert(after, AddIn{plugin, ClassID(cls.classID), PMIID(b.interfaceID),
                                            ImplementationID(b.implementationID)});
            }
            continue;
        }
        ClassDef def{plugin, ClassID(cls.parentID), {}};
        for (const res::InterfaceBinding& b : cls.bindings) {
            def.bindings.emplace_back(PMIID(b.interfaceID), ImplementationID(b.implementationID));
        }
        classes_[ClassID(cls.classID)] = std::move(def);
    }
}

void ObjectModel::RemovePlugin(PluginID plugin) {
    // The tables change: bosses made before no longer hold the model's own.
    ++generation_;
    resolved_.clear();
    found_.clear();
    auto owned = [plugin](const auto& item) { return item.second.owner == plugin; };
    for (auto it = factories_.begin(); it != factories_.end();) it = owned(*it) ? factories_.erase(it) : ++it;
    for (auto it = aliases_.begin(); it != aliases_.end();) it = owned(*it) ? aliases_.erase(it) : ++it;
    for (auto it = classes_.begin(); it != classes_.end();) it = owned(*it) ? classes_.erase(it) : ++it;
    addIns_.erase(std::remove_if(addIns_.begin(), addIns_.end(),
                                 [plugin](const AddIn& a) { return a.owner == plugin; }),
                  addIns_.end());
    recorded_.erase(std::remove_if(recorded_.begin(), recorded_.end(),
                                   [plugin](const auto& r) { return r.first == plugin; }),
                    recorded_.end());
}

bool ObjectModel::HasClass(ClassID cls) const { return classes_.count(cls) != 0; }

std::optional<PluginID> ObjectModel::ClassOwner(ClassID cls) const {
    const auto it = classes_.find(cls);
    if (it == classes_.end()) return std::nullopt;
    return it->second.owner;
}

bool ObjectModel::ResolveBindings(ClassID cls, std::map<PMIID, ImplementationID>& out) const {
    // Root first, so that each class's own bindings and its add-ins override what it inherits.
    std::vector<ClassID> chain;
    for (ClassID c = cls; c.IsValid(); c = classes_.at(c).parent) {
        if (!HasClass(c) || chain.size() >= kMaxParentDepth) return false;
        chain.push_back(c);
    }
    if (chain.empty()) return false;
    out.clear();
    for (auto c = chain.rbegin(); c != chain.rend(); ++c) {
        for (const auto& [iid, impl] : classes_.at(*c).bindings) out[iid] = impl;
        const auto first = std::lower_bound(addIns_.begin(), addIns_.end(), *c,
                                            [](const AddIn& a, ClassID k) { return a.cls.Get() < k.Get(); });
        for (auto a = first; a != addIns_.end() && a->cls == *c; ++a) out[a->iid] = a->impl;
    }
    return true;
}

bool ObjectModel::Binds(ClassID cls, PMIID iid) const {
    // The whole chain is walked even once the interface is found: a class with an unknown parent
    // binds nothing, as it cannot be made.
    bool bound = false;
    int depth = 0;
    for (ClassID c = cls; c.IsValid();) {
        const auto it = classes_.find(c);
        if (it == classes_.end() || depth++ >= kMaxParentDepth) return false;
        if (!bound) {
            for (const auto& binding : it->second.bindings) bound = bound || binding.first == iid;
            const auto first =
                std::lower_bound(addIns_.begin(), addIns_.end(), c,
                                 [](const AddIn& a, ClassID k) { return a.cls.Get() < k.Get(); });
            for (auto a = first; !bound && a != addIns_.end() && a->cls == c; ++a) bound = a->iid == iid;
        }
        c = it->second.parent;
    }
    return bound;
}

const FactoryEntry* ObjectModel::FindFactory(ImplementationID impl) const {
    const auto known = found_.find(impl.Get());
    if (known != found_.end()) return known->second;
    const FactoryEntry* entry = nullptr;
    ImplementationID id = impl;
    for (int depth = 0; depth < kMaxAliasDepth; ++depth) {
        auto f = factories_.find(id);
        if (f != factories_.end()) {
            entry = f->second.entry;
            break;
        }
        auto a = aliases_.find(id);
        if (a == aliases_.end()) break;
        id = a->second.target;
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
