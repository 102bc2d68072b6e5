#pragma once
// A service provider: the interface (0x124) by which a boss offers one or several services.
// The host finds providers among every class that carries it.
#include "object/IPMUnknown.h"
#include "types/K2Vector.h"
#include "types/PMString.h"
#include "types/PMTypes.h"

constexpr PMIID IID_IK2SERVICEPROVIDER{0x124};

class IK2ServiceProvider : public IPMUnknown {
public:
    enum { kDefaultIID = 0x124 };

    /// How the host keeps the provider's boss. kInstancePerSession: one boss for the run, made
    /// the first time the host needs it; kInstancePerUse: a new boss for every query.
    enum InstantiationPolicy : int32 { kInstancePerSession = 0, kInstancePerUse = 1 };

    virtual void GetName(PMString* name) = 0;
    /// The provider's one service; ignored when HasMultipleIDs answers true.
    virtual ServiceID GetServiceID() = 0;
    /// Whether the registry answers this provider first for its service.
    virtual bool16 IsDefaultProvider() = 0;
    virtual InstantiationPolicy GetInstantiationPolicy() = 0;
    /// True when the provider's services are the list of GetServiceIDs.
    virtual bool16 HasMultipleIDs() const = 0;
    /// Appends the provider's services, in the order the provider lists them.
    virtual void GetServiceIDs(K2Vector<ServiceID>& serviceIDs) = 0;
};
