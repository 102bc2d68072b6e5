// The plug-in registry on the session boss (the session itself lives in src/session). It
// registers through the host library's factory list exactly as a plug-in's implementations do.
#include "object/CPMUnknown.h"
#include "object/FactoryEntry.h"
#include "object/IPlugInRegistry.h"
#include "object/ObjectModel.h"

namespace pagehost {

// Entries wait in the current object model until the loader has checked the plug-in's
// registrations as a whole.
class PlugInRegistryImpl : public CPMUnknown<IPlugInRegistry> {
public:
    explicit PlugInRegistryImpl(IPMUnknown* boss) : CPMUnknown<IPlugInRegistry>(boss) {}

    void RegisterImplementation(PluginID plugin, const FactoryEntry* entry) override {
        if (ObjectModel* model = ObjectModel::Current()) model->RecordRegistration(plugin, entry);
    }
};
CREATE_PMINTERFACE(PlugInRegistryImpl, kPlugInRegistryImpl);

}  // namespace pagehost
