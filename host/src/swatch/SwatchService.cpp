// Every workspace starts with the standard swatches: the session workspace at start-up (when
// the defaults file did not bring them), a document's when it is made.
#include "CPMUnknown.h"
#include "CResponder.h"
#include "CServiceProvider.h"
#include "FactoryEntry.h"
#include "IDocumentSignalData.h"
#include "ISignalMgr.h"
#include "IStartupShutdownService.h"
#include "InterfacePtr.h"
#include "ServiceIDs.h"
#include "SessionWorkspace.h"
#include "SwatchEdit.h"

namespace pagehost::swatch {
namespace {

constexpr ImplementationID kSwatchServiceProviderImpl{0x3200D};
constexpr ImplementationID kSwatchResponderImpl{0x3200E};
constexpr ImplementationID kSwatchStartupImpl{0x3200F};

class SwatchServiceProvider : public CServiceProvider {
public:
    explicit SwatchServiceProvider(IPMUnknown* boss) : CServiceProvider(boss) {}
    // The default provider answers first, so plug-ins' responders find the swatches made.
    bool16 IsDefaultProvider() override { return kTrue; }
    bool16 HasMultipleIDs() const override { return kTrue; }
    void GetServiceIDs(K2Vector<ServiceID>& ids) override {
        ids.push_back(kStartupShutdownService);
        ids.push_back(kAfterNewDocSignal);
    }
};
CREATE_PMINTERFACE(SwatchServiceProvider, kSwatchServiceProviderImpl);

class SwatchResponder : public CResponder {
public:
    explicit SwatchResponder(IPMUnknown* boss) : CResponder(boss) {}
    void Respond(ISignalMgr* signal) override {
        InterfacePtr<IDocumentSignalData> data(signal, IID_IDOCUMENTSIGNALDATA);
        if (data) MakeStandardSwatches(data->GetDocument().GetDataBase());
    }
};
CREATE_PMINTERFACE(SwatchResponder, kSwatchResponderImpl);

class SwatchStartup : public CPMUnknown<IStartupShutdownService> {
public:
    explicit SwatchStartup(IPMUnknown* boss) : CPMUnknown<IStartupShutdownService>(boss) {}
    void Startup() override { MakeStandardSwatches(db::GetWorkspaceDataBase()); }
    void Shutdown() override {}
};
CREATE_PMINTERFACE(SwatchStartup, kSwatchStartupImpl);

}  // namespace
}  // namespace pagehost::swatch
