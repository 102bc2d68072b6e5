#pragma once
// The plug-in registry on the session boss: receives a plug-in's factory entries when the
// plug-in registers.
#include "object/FactoryEntry.h"
#include "object/HostIDs.h"
#include "object/IPMUnknown.h"

class IPlugInRegistry : public IPMUnknown {
public:
    enum { kDefaultIID = 0x104 };

    /// Records `entry` as an implementation of plug-in `plugin`. The host checks a plug-in's
    /// registrations as a whole once its registration is over (duplicates, agreement with the
    /// implementation list), so nothing is refused here; a null entry is ignored.
    virtual void RegisterImplementation(PluginID plugin, const FactoryEntry* entry) = 0;
};
