// The plug-in registry on the session boss (the session itself lives in src/session). It
// registers through the host library's factory list exactly as a plug-in's implementations do.
#include <memory>
#include <unordered_map>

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

    const InterfaceEntryList* GetInterfaceEntries(ClassID cls) override {
        ObjectModel* model = ObjectModel::Current();
        if (!model) return nullptr;
        std::shared_ptr<const ObjectModel::ClassBindings> bindings = model->BindingsOf(cls);
        if (!bindings) return nullptr;
        // The model shares one table per class until plug-ins change; a list is rebuilt only when
        // the table it was made from is gone, so a scan asking per object stays a lookup.
        Cached& cached = lists_[cls.Get()];
        if (cached.from != bindings || !cached.list) {
            std::vector<InterfaceEntry> entries;
            entries.reserve(bindings->byIID.size());
            for (const ObjectModel::Binding& b : bindings->byIID)
                entries.push_back(InterfaceEntry{b.iid, b.impl});
            cached.list = std::make_unique<InterfaceEntryList>(std::move(entries));
            cached.from = std::move(bindings);
        }
        return cached.list.get();
    }

    const FactoryEntry* QueryFactoryRecord(ImplementationID impl) override {
        ObjectModel* model = ObjectModel::Current();
        return model ? model->FindFactory(impl) : nullptr;
    }

    // Records live as long as their module; nothing is held for the caller.
    void ReleaseFactoryRecord(const FactoryEntry*) override {}

private:
    struct Cached {
        std::shared_ptr<const ObjectModel::ClassBindings> from;
        std::unique_ptr<InterfaceEntryList> list;
    };
    std::unordered_map<uint32_t, Cached> lists_;
};
CREATE_PMINTERFACE(PlugInRegistryImpl, kPlugInRegistryImpl);

}  // namespace pagehost
