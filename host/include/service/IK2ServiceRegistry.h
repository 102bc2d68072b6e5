#pragma once
// The service registry on the session (0x120): finds the providers of a service among the
// classes of the host and of every loaded plug-in.
#include "service/IK2ServiceProvider.h"
#include "object/IPMUnknown.h"

constexpr PMIID IID_IK2SERVICEREGISTRY{0x120};

class IK2ServiceRegistry : public IPMUnknown {
public:
    enum { kDefaultIID = 0x120 };

    /// Number of providers of `service`.
    virtual int32 GetServiceProviderCount(ServiceID service) = 0;
    /// The n-th provider of `service` (default providers first, then in load order: the host's
    /// classes, then each plug-in's), with one reference; null outside 0..count-1.
    virtual IK2ServiceProvider* QueryNthServiceProvider(ServiceID service, int32 index) = 0;
    /// The provider of `service` whose boss is of class `cls`, with one reference; null when
    /// there is none.
    virtual IK2ServiceProvider* QueryServiceProviderByClassID(ServiceID service, ClassID cls) = 0;
    /// The default provider of `service`, else its first; null when there is none.
    virtual IK2ServiceProvider* QueryDefaultServiceProvider(ServiceID service) = 0;
};
