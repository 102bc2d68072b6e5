#pragma once
// A mixed ink: percentages of process and spot inks.
#include "object/IPMUnknown.h"
#include "types/PMReal.h"
#include "types/PMTypes.h"
#include "swatch/SwatchIDs.h"

class IMixedInkData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x32102 };
    virtual int32 CountInks() const = 0;
    /// The colour of ink `index` (from 0); kInvalidUID out of range.
    virtual UID GetNthInk(int32 index) const = 0;
    /// Its percentage, 0 to 100; 0 out of range.
    virtual PMReal GetNthInkPercent(int32 index) const = 0;
};
