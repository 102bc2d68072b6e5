#pragma once
// A scroll bar's (or any counter's) value within its range; a change notifies
// kCounterChangedMessage under IID_ICOUNTERCONTROLDATA.
#include "object/IPMUnknown.h"
#include "types/PMTypes.h"
#include "ui/UIIDs.h"

class ICounterControlData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x60E };
    virtual int32 GetValue() const = 0;
    /// Clamps to [minimum, maximum].
    virtual void SetValue(int32 value, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    virtual int32 GetMinimum() const = 0;
    virtual int32 GetMaximum() const = 0;
    virtual void SetMinimum(int32 minimum, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    /// Lowers the value to the new maximum when it lies above it (notifying then).
    virtual void SetMaximum(int32 maximum, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    virtual int32 GetSmallIncrement() const = 0;
    virtual int32 GetLargeIncrement() const = 0;
    virtual void SetSmallIncrement(int32 step) = 0;
    virtual void SetLargeIncrement(int32 step) = 0;
};
