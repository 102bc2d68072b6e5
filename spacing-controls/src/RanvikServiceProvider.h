#pragma once
#include "CServiceProvider.h"

/// Offers the plug-in's service boss ("Ranvik Responder Service") for start-up and shut-down and
/// for the document signals its responder answers.
class RanvikServiceProvider : public CServiceProvider {
public:
    explicit RanvikServiceProvider(IPMUnknown* boss) : CServiceProvider(boss) {}
    void GetName(PMString* name) override;
    ServiceID GetServiceID() override { return ServiceID(0); }
    bool16 HasMultipleIDs() const override { return kTrue; }
    void GetServiceIDs(K2Vector<ServiceID>& serviceIDs) override;
};
