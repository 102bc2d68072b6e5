/*
 * Keeps a stack of run contexts through one global pointer: each new RunContext becomes current
 * and remembers the one before it, and its destructor puts that one back. Plug-in listeners are
 * held per context. The global entry points below reach the session, utilities and resources
 * through Current(), and they return null when no run is active.
 */
#include "object/RunContext.h"

#include <algorithm>

#include "object/CreateObject.h"
#include "object/ISession.h"

namespace pagehost {
namespace {

RunContext* gCurrent = nullptr;

}  // namespace

RunContext::RunContext() : previous_(gCurrent) { gCurrent = this; }

RunContext::~RunContext() {
    // The previous context is restored only if this one is still current. A context destroyed out
    // of order leaves the global pointer as it is.
    if (gCurrent == this) gCurrent = previous_;
}

RunContext* RunContext::Current() { return gCurrent; }

void RunContext::AddPluginListener(PluginListener* listener) {
    if (!listener) return;
    listeners_.push_back(listener);
    // A listener added late is told at once about the host and about every plug-in that is already
    // loaded and has resources. Later loads reach it through NotifyPluginLoaded.
    if (Resources(kHostPluginID)) listener->PluginLoaded(kHostPluginID);
    for (const PluginInfo& info : Plugins()) {
        if (info.state == PluginState::Loaded && Resources(info.id)) listener->PluginLoaded(info.id);
    }
}

void RunContext::RemovePluginListener(PluginListener* listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void RunContext::NotifyPluginLoaded(PluginID plugin) {
    // A listener may add or remove listeners while it is told.
    const std::vector<PluginListener*> listeners = listeners_;
    for (PluginListener* listener : listeners) {
        // The loop walks a copy but checks each listener again against the live list. A listener
        // removed by an earlier one in the same round is therefore not told.
        if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end())
            listener->PluginLoaded(plugin);
    }
}

// The plug-in API's global entry points reach the run through its one accessor, here only.
const res::ResourceSet* CurrentRunResources(PluginID plugin) {
    const RunContext* runtime = RunContext::Current();
    return runtime ? runtime->Resources(plugin) : nullptr;
}

}  // namespace pagehost

ISession* GetExecutionContextSession() {
    const pagehost::RunContext* runtime = pagehost::RunContext::Current();
    return runtime ? runtime->Session() : nullptr;
}

IPMUnknown* UtilsBoss::QueryUtils(PMIID iid) {
    const pagehost::RunContext* runtime = pagehost::RunContext::Current();
    return runtime ? runtime->QueryUtils(iid) : nullptr;
}
