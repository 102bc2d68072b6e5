#pragma once
#include "CServiceProvider.h"

/// Offers Zeplo Panel's start-up service: an unnamed, non-default provider of the host's
/// start-up and shut-down service (263).
class ZeploServiceProvider : public CServiceProvider {
public:
    explicit ZeploServiceProvider(IPMUnknown* boss) : CServiceProvider(boss) {}

    void GetName(PMString* name) override;
    ServiceID GetServiceID() override;
    bool16 IsDefaultProvider() override { return kFalse; }
    InstantiationPolicy GetInstantiationPolicy() override { return kInstancePerSession; }
    bool16 HasMultipleIDs() const override { return kFalse; }
};
