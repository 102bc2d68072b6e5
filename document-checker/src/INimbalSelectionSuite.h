#pragma once
#include "IPMUnknown.h"
#include "PMTypes.h"

/// Re-checks the selected objects (on the integrator suite and the layout and text suites).
class INimbalSelectionSuite : public IPMUnknown {
public:
    enum { kDefaultIID = 0x11B000 };
    /// Whether the selection has objects whose error lists can be refreshed.
    virtual bool16 CanRefreshErrors() const = 0;
    /// Refreshes the error lists of the selected objects; kSuccess, or the first failure.
    virtual ErrorCode RefreshErrors() = 0;
};
