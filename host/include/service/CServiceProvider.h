#pragma once
// Base of service provider implementations: no name, no service, not the default, one boss per
// session, a single service ID. Subclasses override what they provide.
#include "object/CPMUnknown.h"
#include "service/IK2ServiceProvider.h"

class CServiceProvider : public CPMUnknown<IK2ServiceProvider> {
public:
    explicit CServiceProvider(IPMUnknown* boss) : CPMUnknown<IK2ServiceProvider>(boss) {}

    void GetName(PMString* name) override {
        if (name) name->Clear();
    }
    ServiceID GetServiceID() override { return kInvalidService; }
    bool16 IsDefaultProvider() override { return kFalse; }
    InstantiationPolicy GetInstantiationPolicy() override { return kInstancePerSession; }
    bool16 HasMultipleIDs() const override { return kFalse; }
    /// The one service of GetServiceID; providers with several override it.
    void GetServiceIDs(K2Vector<ServiceID>& serviceIDs) override { serviceIDs.push_back(GetServiceID()); }
};
