#pragma once
#include "CServiceProvider.h"

/// Offers the plug-in's service boss ("Fractions Responder Service") for start-up and for the
/// document, story and save signals its responder answers.
class FractionsServiceProvider : public CServiceProvider {
public:
    explicit FractionsServiceProvider(IPMUnknown* boss) : CServiceProvider(boss) {}
    void GetName(PMString* name) override;
    ServiceID GetServiceID() override { return ServiceID(0); }
    bool16 HasMultipleIDs() const override { return kTrue; }
    void GetServiceIDs(K2Vector<ServiceID>& serviceIDs) override;
};
