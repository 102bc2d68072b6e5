#pragma once
#include "CPMUnknown.h"
#include "INimbalSelectionSuite.h"

/// The checker's suite on selected page items: refreshes the error list of each.
class NimbalLayoutCSB : public CPMUnknown<INimbalSelectionSuite> {
public:
    explicit NimbalLayoutCSB(IPMUnknown* boss) : CPMUnknown<INimbalSelectionSuite>(boss) {}

    bool16 CanRefreshErrors() const override;
    ErrorCode RefreshErrors() override;
};
