#pragma once
// The host's registry of classes and implementations: class descriptions with their parents,
// add-ins onto any class, implementation aliases and the factory entries of every module.
// Bosses are made from it. One model per running host (the runtime owns it and feeds it the
// plug-ins' registrations); the areas above ask it what a class binds and who owns an
// implementation. Tests may make their own and install it as the current one.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "object/FactoryEntry.h"
#include "types/IDs.h"
#include "object/IPMUnknown.h"
#include "resource/ResourceSet.h"

namespace pagehost {

class ObjectModel {
public:
    ObjectModel();
    ~ObjectModel();
    ObjectModel(const ObjectModel&) = delete;
    ObjectModel& operator=(const ObjectModel&) = delete;

    /// The model CreateObject and UtilsBoss use; null when none is installed.
    static ObjectModel* Current();
    /// Installs `model` (null to remove) and answers the previous one.
    static ObjectModel* SetCurrent(ObjectModel* model);

    // --- Registration: entries handed over by a plug-in wait here until the host accepts them.
    void RecordRegistration(PluginID plugin, const FactoryEntry* entry);
    /// Answers and forgets the entries recorded since the last call, in the order received.
    std::vector<std::pair<PluginID, const FactoryEntry*>> TakeRecorded();

    /// The plug-in whose accepted factories hold `impl`, if any.
    std::optional<PluginID> FactoryOwner(ImplementationID impl) const;

    /// Checks one plug-in's registrations against its implementation list and the factories
    /// already accepted. Answers an empty string when they may be accepted, else the reason.
    std::string CheckRegistrations(const std::vector<const FactoryEntry*>& entries,
                                   const std::vector<uint32_t>& implementationList) const;

    /// Checks a plug-in's class descriptions and aliases against what is already known
    /// (a class or alias ID declared twice). Answers an empty string or the reason.
    std::string CheckClasses(PluginID plugin, const res::ResourceSet& resources) const;

    /// Checks that every binding of a plug-in's classes and add-ins names an implementation of
    /// the bound interface: a binding whose interface ID is the default ID of an interface that
    /// a known implementation records (FactoryEntry::iid), other than the one its own
    /// implementation records, is refused. `entries` are the plug-in's own, not yet accepted.
    /// Answers an empty string or the reason, naming class, interface and implementation.
    std::string CheckBindings(const std::vector<const FactoryEntry*>& entries,
                              const res::ResourceSet& resources) const;

    /// Accepts a plug-in's factory entries and its classes, add-ins and aliases. Call only after
    /// the two checks above answered empty.
    void AddPlugin(PluginID plugin, const std::vector<const FactoryEntry*>& entries,
                   const res::ResourceSet& resources);

    /// Forgets everything `plugin` added. Bosses already built keep working while the plug-in
    /// library stays mapped.
    void RemovePlugin(PluginID plugin);

    // --- Bosses.
    /// See ::CreateObject.
    IPMUnknown* CreateObject(ClassID cls, PMIID iid);
    bool HasClass(ClassID cls) const;
    /// The plug-in that declared `cls` (kHostPluginID for the host's own), if it is known.
    std::optional<PluginID> ClassOwner(ClassID cls) const;
    /// The interface bindings a new boss of `cls` gets (parents and add-ins applied), by IID.
    /// Answers false when the class or one of its parents is unknown.
    bool ResolveBindings(ClassID cls, std::map<PMIID, ImplementationID>& out) const;
    /// Whether a new boss of `cls` gets `iid` (what ResolveBindings would answer for that one
    /// interface, without building the whole map): false too when the class or a parent is unknown.
    bool Binds(ClassID cls, PMIID iid) const;
    /// The factory entry behind `impl`, following aliases; null when there is none.
    const FactoryEntry* FindFactory(ImplementationID impl) const;

    /// One interface a class binds: the implementation as bound (an alias stays an alias) and
    /// its factory entry after following aliases (null when there is none).
    struct Binding {
        PMIID iid;
        ImplementationID impl;
        const FactoryEntry* entry;
    };
    /// What every boss of one class binds (ResolveBindings with the factory entries found).
    struct ClassBindings {
        /// Every binding, ordered by IID.
        std::vector<Binding> byIID;
        /// The bindings whose entries stream, one per implementation (its lowest IID), ordered by
        /// implementation ID: what the undo machinery and the files keep of a boss.
        std::vector<Binding> persistent;
        /// For each binding of byIID, its implementation's place among the class's distinct
        /// implementations (as bound: an alias is one of its own), 0 to `implementations` - 1: a
        /// boss keeps its instances at those places, found without a search.
        std::vector<uint32_t> implementationOf;
        size_t implementations = 0;
        /// For each place, the implementation kept there (as bound) and its factory entry: a boss
        /// keeps only the instance at a place, and finds what it is here.
        std::vector<Binding> places;
        /// The model that resolved the table and its generation then: the table is that model's
        /// own for the class as long as the model stays at that generation.
        const ObjectModel* resolvedBy = nullptr;
        uint64_t resolvedAt = 0;
        /// For a class whose implementations are small together, where each place's instance
        /// lies in the one block a boss is allocated in: place p from blockAt[p] to
        /// blockAt[p + 1]. Empty for the others, whose instances are allocated one by one.
        std::vector<uint32_t> blockAt;
        /// The binding of `iid`, or null.
        const Binding* Find(PMIID iid) const;
        /// Makes the table Find looks IIDs up in, once byIID is complete.
        void IndexIIDs();

    private:
        // Find's open-addressing table: for each slot the index in byIID of the IID hashed
        // there, or -1 (twice as many slots as bindings, at least). A query asked of every page
        // item of a document, interface after interface, costs a hash and a comparison or two
        // rather than a binary search's unforeseeable branches. Empty: byIID is searched.
        std::vector<int32_t> slots_;
        int slotBits_ = 0;
    };
    /// The bindings of `cls`, resolved on first use and shared by every boss of the class until
    /// a plug-in's classes are accepted or removed (a boss keeps the table it was made with).
    /// Null when the class or one of its parents is unknown.
    std::shared_ptr<const ClassBindings> BindingsOf(ClassID cls) const;
    /// The same table, held by the model alone: valid until a plug-in's classes are accepted or
    /// removed. For lookups made on every change of an object's state, which keep nothing.
    const ClassBindings* FindBindings(ClassID cls) const;
    /// Grows each time a plug-in's classes and add-ins are accepted, so that a boss made
    /// earlier can tell that its class may have gained interfaces.
    uint64_t Generation() const { return generation_; }

private:
    // The classes, add-ins, implementations and aliases accepted, by plug-in and indexed by ID,
    // and the tables resolved of them.
    struct Registry;
    struct ClassDef;
    const ClassDef* FindClass(ClassID cls) const;
    // Whether an accepted implementation records `iid` (FactoryEntry::iid).
    bool InterfaceRecorded(PMIID iid) const;

    std::vector<std::pair<PluginID, const FactoryEntry*>> recorded_;
    std::unique_ptr<Registry> registry_;
    uint64_t generation_ = 0;
};

/// The class of `boss`, the object a boss answers for IID_IUNKNOWN; kInvalidClass when it is
/// not a boss the host made.
ClassID ClassOfBoss(const IPMUnknown* boss);
/// The implementation (as bound) whose instance on `boss` is `object`, without making any
/// instance; invalid when `object` is none of the boss's instances made so far.
ImplementationID InstanceImplementation(const IPMUnknown* boss, const IPMUnknown* object);

}  // namespace pagehost
