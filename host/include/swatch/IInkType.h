#pragma once
// A colour's ink type (0x1F04). Gradients and the None swatch do not carry it.
#include "object/IPMUnknown.h"
#include "swatch/SwatchIDs.h"

class IInkType : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1F04 };
    /// InkType: -1 undefined, 0 process, 1 spot, 2 registration, 3 mixed ink. A tint answers
    /// its base's.
    virtual int32 GetInkType() const = 0;
};
