#pragma once
#include "CPMUnknown.h"
#include "INimbalSelectionSuite.h"

/// The checker's abstract suite on the integrator suite boss: hands each operation to the
/// concrete suites of the selection, last to first.
class NimbalASB : public CPMUnknown<INimbalSelectionSuite> {
public:
    explicit NimbalASB(IPMUnknown* boss) : CPMUnknown<INimbalSelectionSuite>(boss) {}

    /// True at the first concrete suite that can refresh.
    bool16 CanRefreshErrors() const override;
    /// Each concrete suite in one command sequence until one fails; that failure, else kSuccess.
    ErrorCode RefreshErrors() override;
};
