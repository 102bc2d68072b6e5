#pragma once
#include "IPMUnknown.h"
#include "NimbalOptionValues.h"

/// The checker options of the session workspace: per user, saved with the host's defaults. Checks
/// read them afresh each time they run; they change only through the set-options command.
class INimbalOptions : public IPMUnknown {
public:
    enum { kDefaultIID = 0x11B004 };
    /// Marks the workspace changed, then stores the values.
    virtual void SetOptions(const NimbalOptionValues& values) = 0;
    virtual const NimbalOptionValues& GetOptions() const = 0;
};
