#pragma once
// Which attribute the fill/stroke control has active (0x16DA, utilities boss): that of the
// active workspace's current swatch (0x6E06).
#include "object/IPMUnknown.h"

class IFillStrokeActivity : public IPMUnknown {
public:
    enum { kDefaultIID = 0x16DA };
    virtual bool16 IsFillActive() const = 0;
    virtual bool16 IsStrokeActive() const = 0;
};
