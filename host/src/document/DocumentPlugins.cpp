// The document's list of plug-ins whose data it holds, on the document boss and saved with it.
#include <algorithm>

#include "document/IDocumentPlugins.h"
#include "object/CPMUnknown.h"
#include "object/FactoryEntry.h"
#include "stream/IPMStream.h"

namespace pagehost::document {
namespace {

constexpr ImplementationID kDocumentPluginsImpl{0x30115};

class DocumentPlugins : public CPMUnknown<IDocumentPlugins> {
public:
    explicit DocumentPlugins(IPMUnknown* boss) : CPMUnknown<IDocumentPlugins>(boss) {}

    IDocumentPlugins* QueryObject() override {
        AddRef();
        return this;
    }
    void RecordPlugin(PluginID plugin) override {
        if (!plugin.IsValid() || std::find(plugins_.begin(), plugins_.end(), plugin) != plugins_.end())
            return;
        PreDirty();
        plugins_.push_back(plugin);
    }
    const std::vector<PluginID>& GetPlugins() const override { return plugins_; }

    // A count, then each ID. A corrupt list (a negative count, an ID twice or 0) fails the stream
    // rather than growing or repeating entries.
    void ReadWrite(IPMStream* s, ImplementationID) {
        int32 count = static_cast<int32>(plugins_.size());
        s->XferInt32(count);
        if (s->IsWriting()) {
            for (PluginID& id : plugins_) {
                uint32 value = id.Get();
                s->XferInt32(value);
            }
            return;
        }
        plugins_.clear();
        if (count < 0) return s->SetStreamState(kStreamStateFailure);
        for (int32 n = 0; n < count && s->GetStreamState() == kStreamStateGood; ++n) {
            uint32 value = 0;
            s->XferInt32(value);
            if (s->GetStreamState() != kStreamStateGood) break;
            const PluginID id(value);
            if (!id.IsValid() || std::find(plugins_.begin(), plugins_.end(), id) != plugins_.end())
                return s->SetStreamState(kStreamStateFailure);
            plugins_.push_back(id);
        }
    }

private:
    std::vector<PluginID> plugins_;
};
CREATE_PERSIST_PMINTERFACE(DocumentPlugins, kDocumentPluginsImpl);

}  // namespace
}  // namespace pagehost::document
