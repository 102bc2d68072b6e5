#pragma once
// The application's progress interface: the innermost progress bar the host shows, as a value,
// a stop test and an end. Without a bar showing the value reads 0, setting it does nothing and
// the stop test answers false. A bar the person stopped, once ended here, keeps answering the
// stop test while it lives, so that a walk asking again after the end stops as well.
#include "object/IPMUnknown.h"
#include "types/PMTypes.h"

constexpr PMIID IID_IPROGRESSBARMANAGER{0x17D};

class IProgressBarManager : public IPMUnknown {
public:
    enum { kDefaultIID = 0x17D };

    /// `unused` and `barID` are for bars other than the innermost, which this host does not
    /// address separately (callers pass 0 and -1).
    virtual int32 GetCurrentValue(int32 unused = 0, int32 barID = -1) const = 0;
    virtual void SetCurrentValue(int32 value, int32 unused = 0, int32 barID = -1) = 0;
    /// Whether the person asked to stop; `checkNow` is accepted for callers' sake.
    virtual bool16 WasStopRequested(bool16 checkNow = kTrue) const = 0;
    /// Takes the innermost bar off the screen.
    virtual void EndProgress() = 0;
};
