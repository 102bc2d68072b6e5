// The product list on the session: the maker's products are the plug-ins loaded in this run,
// named and versioned as their own resources say.
#include <map>
#include <memory>

#include "CPMUnknown.h"
#include "FactoryEntry.h"
#include "IPlugInList.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "QuarnelCoreID.h"
#include "PlugIn.h"

class QuarnelProductList : public CPMUnknown<IQuarnelProductList> {
public:
    explicit QuarnelProductList(IPMUnknown* boss) : CPMUnknown<IQuarnelProductList>(boss) {}

    void ReservedProductList1() override {}
    void ReservedProductList2() override {}
    void ReservedProductList3() override {}
    void ReservedProductList4() override {}
    void ReservedProductList5() override {}

    const QuarnelProduct* GetProduct(PluginID plugin) override {
        // Callers keep the answer without owning it, so each product is made once and lives
        // as long as this list (the session).
        const auto known = products_.find(plugin.Get());
        if (known != products_.end()) return known->second.get();
        InterfacePtr<IPlugInList> plugins(PlugInSession(), UseDefaultIID());
        if (!plugins || !plugins->IsLoaded(plugin)) return nullptr;
        auto product = std::make_unique<QuarnelProduct>();
        product->plugin = plugin;
        product->name = plugins->GetPluginName(plugin);
        product->majorVersion = plugins->GetMajorVersionNumber(plugin);
        product->minorVersion = plugins->GetMinorVersionNumber(plugin);
        return products_.emplace(plugin.Get(), std::move(product)).first->second.get();
    }

private:
    std::map<uint32_t, std::unique_ptr<QuarnelProduct>> products_;
};

CREATE_PMINTERFACE(QuarnelProductList, kQuarnelProductListImpl);
