#pragma once
// A tint: a percentage of another swatch.
#include "object/IPMUnknown.h"
#include "types/PMReal.h"
#include "types/PMTypes.h"
#include "swatch/SwatchIDs.h"

class ITintData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x32101 };
    /// The swatch tinted (a colour or mixed ink of the same database).
    virtual UID GetBaseSwatch() const = 0;
    /// Above 0 up to 100.
    virtual PMReal GetTintPercent() const = 0;
};
