#pragma once
// What a responder receives: the signal, on a boss that also carries the signal's data
// (IDocumentSignalData for document signals, IStorySignalData for story signals).
#include "object/IPMUnknown.h"

constexpr PMIID IID_ISIGNALMGR{0x16A};

class ISignalMgr : public IPMUnknown {
public:
    enum { kDefaultIID = 0x16A };

    /// The signal being sent (a service ID, ServiceIDs.h).
    virtual ServiceID GetSignal() const = 0;
};
