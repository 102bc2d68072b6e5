#pragma once
// How a swatch looks (0x1F23): drawn into a port, and as one RGB colour for views that paint
// with a single colour (the rule is in docs/swatches.md).
#include "object/IPMUnknown.h"
#include "types/PMRect.h"
#include "types/PMReal.h"
#include "swatch/SwatchIDs.h"

class IGraphicsPort;

class ISwatchRendering : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1F23 };
    /// Fills `area` with the swatch: a gradient as a blend from left to right, the None swatch
    /// as white crossed by a red line. Saves and restores the port's graphics state.
    virtual void Draw(IGraphicsPort* port, const PMRect& area) const = 0;
    /// The swatch as one RGB colour, each part 0 to 1; false (leaving the outputs) for the None
    /// swatch, which paints nothing.
    virtual bool16 GetRGB(PMReal& red, PMReal& green, PMReal& blue) const = 0;
};
