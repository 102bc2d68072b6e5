#pragma once
#include "INimbalError.h"

/// The checks of one kind of object (document, story, spline page item).
class INimbalGatherer : public IPMUnknown {
public:
    enum { kDefaultIID = 0x11B001 };
    /// Runs the object's checks afresh, under the checker options as they are now, and answers
    /// the errors found.
    virtual NimbalErrorVector Gather() = 0;
};
