#pragma once
// A gradient swatch's type and stops (0x5501).
#include "object/IPMUnknown.h"
#include "types/PMReal.h"
#include "types/PMTypes.h"
#include "swatch/SwatchIDs.h"

class IGradientData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x5501 };
    /// GradientType: 1 linear, 2 radial.
    virtual int32 GetGradientType() const = 0;
    virtual int32 CountStops() const = 0;
    /// The swatch of stop `index` (from 0, by location); kInvalidUID out of range.
    virtual UID GetNthStopSwatch(int32 index) const = 0;
    /// The stop's location from 0 to 100; 0 out of range.
    virtual PMReal GetNthStopLocation(int32 index) const = 0;
};
