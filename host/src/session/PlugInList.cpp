// The plug-in list on the session: what the run learnt of its loaded plug-ins, for plug-ins.
#include "object/CPMUnknown.h"
#include "object/FactoryEntry.h"
#include "object/RunContext.h"
#include "session/IPlugInList.h"
#include "session/SessionState.h"

namespace pagehost::session {
namespace {

constexpr ImplementationID kPlugInListImpl{0x30120};

// Answers the session run's entry for a plug-in only when it is loaded. An invalid ID, no session
// run, or a plug-in the run knows in another state all give null.
const PluginInfo* LoadedPlugin(PluginID plugin) {
    const RunContext* run = SessionRun();
    if (!run || !plugin.IsValid()) return nullptr;
    for (const PluginInfo& info : run->Plugins()) {
        if (info.id == plugin && info.state == PluginState::Loaded) return &info;
    }
    return nullptr;
}

class PlugInList : public CPMUnknown<IPlugInList> {
public:
    explicit PlugInList(IPMUnknown* boss) : CPMUnknown<IPlugInList>(boss) {}

    bool16 IsLoaded(PluginID plugin) const override { return LoadedPlugin(plugin) ? kTrue : kFalse; }
    // An unloaded or unknown plug-in gives an empty name and version 0, the same numbers a loaded
    // plug-in with version 0 gives.
    PMString GetPluginName(PluginID plugin) const override {
        const PluginInfo* info = LoadedPlugin(plugin);
        return info ? PMString(info->name.c_str(), PMString::kNoTranslate) : PMString();
    }
    int32 GetMajorVersionNumber(PluginID plugin) const override {
        const PluginInfo* info = LoadedPlugin(plugin);
        return info ? info->version.major : 0;
    }
    int32 GetMinorVersionNumber(PluginID plugin) const override {
        const PluginInfo* info = LoadedPlugin(plugin);
        return info ? info->version.minor : 0;
    }
};
CREATE_PMINTERFACE(PlugInList, kPlugInListImpl);

}  // namespace
}  // namespace pagehost::session
