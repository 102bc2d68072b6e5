#pragma once
#include "CServiceProvider.h"

/// Offers the plug-in's service boss ("Drevan Responder Service") for the document signals its
/// responder answers: after a document was created or opened, before one closes.
class DrevanServiceProvider : public CServiceProvider {
public:
    explicit DrevanServiceProvider(IPMUnknown* boss) : CServiceProvider(boss) {}
    void GetName(PMString* name) override;
    ServiceID GetServiceID() override { return ServiceID(0); }
    bool16 HasMultipleIDs() const override { return kTrue; }
    void GetServiceIDs(K2Vector<ServiceID>& serviceIDs) override;
};
