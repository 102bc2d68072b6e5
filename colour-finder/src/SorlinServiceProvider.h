#pragma once
#include "CServiceProvider.h"

/// Offers the plug-in's service boss ("Sorlin Responder Service") for the signals of documents
/// being created, opened and about to close.
class SorlinServiceProvider : public CServiceProvider {
public:
    explicit SorlinServiceProvider(IPMUnknown* boss) : CServiceProvider(boss) {}
    void GetName(PMString* name) override;
    ServiceID GetServiceID() override { return ServiceID(0); }
    bool16 HasMultipleIDs() const override { return kTrue; }
    void GetServiceIDs(K2Vector<ServiceID>& serviceIDs) override;
};
