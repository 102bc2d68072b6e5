#pragma once
// The plug-in registry on the session boss: receives a plug-in's factory entries when the
// plug-in registers, and answers what the loaded classes bind and which factory makes an
// implementation.
#include <utility>
#include <vector>

#include "object/FactoryEntry.h"
#include "object/HostIDs.h"
#include "object/IPMUnknown.h"
#include "types/PMTypes.h"

/// One interface a class binds and the implementation bound to it (an alias stays an alias).
struct InterfaceEntry {
    PMIID iid;
    ImplementationID impl;
};

/// What every boss of one class binds as loaded, its parents' and add-ins' bindings included,
/// ordered by interface ID. The registry owns it.
class InterfaceEntryList {
public:
    explicit InterfaceEntryList(std::vector<InterfaceEntry> entries) : entries_(std::move(entries)) {}

    int32 Length() const { return static_cast<int32>(entries_.size()); }
    /// The interface of entry `n`; kInvalidInterfaceID out of range.
    PMIID GetInterfaceID(int32 n) const { return InRange(n) ? entries_[n].iid : kInvalidInterfaceID; }
    /// The implementation entry `n` binds, as bound; kInvalidImpl out of range.
    ImplementationID ConvertEntry(int32 n) const { return InRange(n) ? entries_[n].impl : kInvalidImpl; }

private:
    bool InRange(int32 n) const { return n >= 0 && n < Length(); }
    std::vector<InterfaceEntry> entries_;
};

class IPlugInRegistry : public IPMUnknown {
public:
    enum { kDefaultIID = 0x104 };

    /// Records `entry` as an implementation of plug-in `plugin`. The host checks a plug-in's
    /// registrations as a whole once its registration is over (duplicates, agreement with the
    /// implementation list), so nothing is refused here; a null entry is ignored.
    virtual void RegisterImplementation(PluginID plugin, const FactoryEntry* entry) = 0;

    /// The interfaces `cls` binds; null for a class (or a parent of it) that is not loaded. The
    /// list stays valid until the next plug-in loads or unloads.
    virtual const InterfaceEntryList* GetInterfaceEntries(ClassID cls) = 0;
    /// The factory record of `impl`, aliases followed (its read/write routine streams a
    /// persistent implementation); null when no loaded module makes it. Give it back with
    /// ReleaseFactoryRecord after use.
    virtual const FactoryEntry* QueryFactoryRecord(ImplementationID impl) = 0;
    /// Gives back a record QueryFactoryRecord answered; null is ignored.
    virtual void ReleaseFactoryRecord(const FactoryEntry* record) = 0;
};
