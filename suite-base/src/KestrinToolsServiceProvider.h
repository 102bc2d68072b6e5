#pragma once
#include "CServiceProvider.h"

/// Offers Kestrin Tools' start-up service: an unnamed, non-default provider of the host's
/// start-up and shut-down service, one boss per session.
class KestrinToolsServiceProvider : public CServiceProvider {
public:
    explicit KestrinToolsServiceProvider(IPMUnknown* boss) : CServiceProvider(boss) {}

    void GetName(PMString* name) override;
    ServiceID GetServiceID() override;
    bool16 IsDefaultProvider() override { return kFalse; }
    InstantiationPolicy GetInstantiationPolicy() override { return kInstancePerSession; }
    bool16 HasMultipleIDs() const override { return kFalse; }
};
