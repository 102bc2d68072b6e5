// Offers the service boss for the save signal 0xE1A (the responder) and for start-up (263).
#include "CServiceProvider.h"
#include "FactoryEntry.h"
#include "ServiceIDs.h"
#include "ZedovoviID.h"

class ZedovoviServiceProvider : public CServiceProvider {
public:
    explicit ZedovoviServiceProvider(IPMUnknown* boss) : CServiceProvider(boss) {}

    ServiceID GetServiceID() override { return kInvalidService; }
    bool16 HasMultipleIDs() const override { return kTrue; }
    void GetServiceIDs(K2Vector<ServiceID>& serviceIDs) override {
        serviceIDs.push_back(kAfterRecentDocsChangedSignal);
        serviceIDs.push_back(kStartupShutdownService);
    }
};

CREATE_PMINTERFACE(ZedovoviServiceProvider, kZedovoviServiceProviderImpl);
