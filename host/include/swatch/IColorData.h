#pragma once
// A colour's space and components (0x1F01), on colours, tints (their base's) and mixed inks.
#include <vector>

#include "object/IPMUnknown.h"
#include "types/PMReal.h"
#include "swatch/SwatchIDs.h"

class IColorData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1F01 };
    /// ColorSpace: 5 RGB, 6 CMYK, 7 Lab, 9 DeviceN (mixed inks: one component per ink).
    virtual int32 GetColorSpace() const = 0;
    /// RGB and CMYK as fractions from 0 to 1, Lab as L, a, b; DeviceN as the inks' fractions.
    /// A tint answers its base's components.
    virtual std::vector<PMReal> GetColorComponents() const = 0;
};
