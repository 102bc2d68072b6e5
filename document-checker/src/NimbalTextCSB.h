#pragma once
#include "CPMUnknown.h"
#include "INimbalSelectionSuite.h"

/// The checker's suite on selected text: refreshes the error list of the selection's story.
class NimbalTextCSB : public CPMUnknown<INimbalSelectionSuite> {
public:
    explicit NimbalTextCSB(IPMUnknown* boss) : CPMUnknown<INimbalSelectionSuite>(boss) {}

    bool16 CanRefreshErrors() const override;
    ErrorCode RefreshErrors() override;
};
