#pragma once
// What the areas of the host know of the run they are part of: its options, its plug-ins and
// their resources, its session and its utilities. The runtime (app/HostRuntime.h) is the one
// implementation; areas below it hold or query a RunContext rather than the runtime, so that
// the layers point one way.
#include <cstdint>
#include <string>
#include <vector>

#include "object/HostIDs.h"
#include "object/RunPlugins.h"
#include "resource/ResourceSet.h"
#include "types/IDs.h"

class IPMUnknown;
class ISession;

namespace pagehost {

/// Learns of plug-ins as they load, so that what the host keeps per plug-in (actions, menus,
/// panels, preference pages) follows the run instead of asking again on every lookup.
class PluginListener {
public:
    virtual ~PluginListener() = default;
    /// `plugin` has loaded and its resources are known (kHostPluginID: the host's own).
    virtual void PluginLoaded(PluginID plugin) = 0;
};

/// The run the host's code is part of. There is at most one current run per process: the one
/// made last and not yet destroyed (runs nest in tests, which may make a second one while the
/// first is alive).
class RunContext {
public:
    virtual ~RunContext();

    virtual const HostOptions& Options() const = 0;
    /// Every plug-in library found in the plug-ins folder, in the order found.
    virtual const std::vector<PluginInfo>& Plugins() const = 0;
    /// The loaded plug-ins in the order they loaded (dependencies first).
    virtual std::vector<PluginID> LoadOrder() const = 0;
    /// The resources of a loaded plug-in (or of the host itself for kHostPluginID), or null.
    virtual const res::ResourceSet* Resources(PluginID id) const = 0;
    /// The session, without a new reference; null before the run started and after it quit.
    virtual ISession* Session() const = 0;
    /// The utilities boss's interface `iid` with one reference, or null.
    virtual IPMUnknown* QueryUtils(PMIID iid) const = 0;

    /// The current run (the newest alive), or null when none is alive. The one accessor
    /// through which the plug-in API's global entry points, which are given no run (the
    /// session, the utilities, a plug-in's resources by ID), reach it; it is called only in
    /// object/RunContext.cpp, which implements them. Host code is given its run instead.
    static RunContext* Current();

    /// Tells `listener` of the host's own resources and of every plug-in loaded so far (in the
    /// order they were found), then of each one that loads later, until it is removed.
    void AddPluginListener(PluginListener* listener);
    void RemovePluginListener(PluginListener* listener);

protected:
    RunContext();
    RunContext(const RunContext&) = delete;
    RunContext& operator=(const RunContext&) = delete;

    /// Called by the run once `plugin` has loaded.
    void NotifyPluginLoaded(PluginID plugin);

private:
    RunContext* previous_ = nullptr;
    std::vector<PluginListener*> listeners_;
};

/// The resources of the loaded plug-in `plugin` (the host's own for kHostPluginID) in the current
/// run, or null: for the plug-in API's global entry points that read a plug-in's resource by ID
/// (PNGArt::SetRsrc). Host code asks its own run (RunContext::Resources).
const res::ResourceSet* CurrentRunResources(PluginID plugin);

}  // namespace pagehost
