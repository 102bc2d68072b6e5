#pragma once
// A responder (0x169) on a service provider's boss receives the signals that the provider
// lists among its service IDs.
#include "object/IPMUnknown.h"

class ISignalMgr;

constexpr PMIID IID_IRESPONDER{0x169};

class IResponder : public IPMUnknown {
public:
    enum { kDefaultIID = 0x169 };

    /// One signal; the signal manager is valid for the call only.
    virtual void Respond(ISignalMgr* signalMgr) = 0;
};
