// The plug-in registry on the session boss (the session itself lives in src/session). It
// registers through the host library's factory list exactly as a plug-in's implementations do.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "object/CPMUnknown.h"
#include "object/FactoryEntry.h"
#include "object/IPlugInRegistry.h"
#include "object/FlatIDMap.h"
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
        Follow(*model);
        if (const Listed* listed = lists_.Find(cls.Get())) {
            // The table the list was made from is held, so no other table can share its
            // address: the model answering it still is the same model, not another one made
            // where a previous one was.
            if (model->FindBindings(cls) == listed->from.get()) return listed->list.get();
            Forget(*model);
        }
        std::shared_ptr<const ObjectModel::ClassBindings> bindings = model->BindingsOf(cls);
        if (!bindings) return nullptr;
        std::vector<InterfaceEntry> entries;
        entries.reserve(bindings->byIID.size());
        for (const ObjectModel::Binding& b : bindings->byIID) {
            entries.push_back(InterfaceEntry{b.iid, b.impl});
            // The table found each entry's record already: the records of a class's entries,
            // asked for next, are there at once.
            if (b.impl.IsValid() && !records_.Find(b.impl.Get())) records_.Insert(b.impl.Get(), b.entry);
        }
        Listed listed{std::move(bindings), std::make_unique<InterfaceEntryList>(std::move(entries))};
        return lists_.Insert(cls.Get(), std::move(listed)).list.get();
    }

    const FactoryEntry* QueryFactoryRecord(ImplementationID impl) override {
        const ObjectModel* model = ObjectModel::Current();
        if (model && model == model_ && model->Generation() == generation_) {
            if (const FactoryEntry* const* known = records_.Find(impl.Get())) return *known;
        }
        return FindRecord(model, impl);
    }

    // Records live as long as their module; nothing is held for the caller.
    void ReleaseFactoryRecord(const FactoryEntry*) override {}

private:
    struct Listed {
        std::shared_ptr<const ObjectModel::ClassBindings> from;
        std::unique_ptr<InterfaceEntryList> list;
    };

    // Kept apart from the lookup above, which a scan makes for every interface of every object.
    [[gnu::noinline]] const FactoryEntry* FindRecord(const ObjectModel* model, ImplementationID impl) {
        if (!model) return nullptr;
        Follow(*model);
        if (const FactoryEntry* const* known = records_.Find(impl.Get())) return *known;
        const FactoryEntry* entry = model->FindFactory(impl);
        // An implementation no module makes is kept too (null), until plug-ins change.
        if (impl.IsValid()) records_.Insert(impl.Get(), entry);
        return entry;
    }

    // What was kept holds while the model is the one it was kept for and no plug-in has loaded or
    // unloaded since (each grows the model's generation).
    void Follow(const ObjectModel& model) {
        if (&model != model_ || model.Generation() != generation_) Forget(model);
    }
    void Forget(const ObjectModel& model) {
        lists_.Clear();
        records_.Clear();
        model_ = &model;
        generation_ = model.Generation();
    }

    const ObjectModel* model_ = nullptr;
    uint64_t generation_ = 0;
    FlatIDMap<Listed> lists_;                 // by class
    FlatIDMap<const FactoryEntry*> records_;  // by implementation, aliases followed
};
CREATE_PMINTERFACE(PlugInRegistryImpl, kPlugInRegistryImpl);

}  // namespace pagehost
