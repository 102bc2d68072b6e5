#pragma once
// What a swatch is, as one value: every swatch class carries this interface, and the interfaces
// that other hosts share (colour data, ink type, gradient data) read it.
#include <vector>

#include "object/IPMUnknown.h"
#include "types/PMReal.h"
#include "types/PMString.h"
#include "types/PMTypes.h"
#include "swatch/SwatchIDs.h"

struct GradientStop {
    UID swatch;            ///< a colour, tint or mixed ink of the same database
    PMReal location = 0;   ///< 0 to 100, along the gradient
    PMReal midpoint = 50;  ///< 0 to 100, between this stop and the next
    bool operator==(const GradientStop& o) const {
        return swatch == o.swatch && location == o.location && midpoint == o.midpoint;
    }
};

struct MixedInkPart {
    UID ink;             ///< a process or spot colour of the same database
    PMReal percent = 0;  ///< 0 to 100
    bool operator==(const MixedInkPart& o) const { return ink == o.ink && percent == o.percent; }
};

struct SwatchValues {
    PMString name;                   ///< empty for an unnamed colour that never had one
    int32 kind = kColorSwatchKind;   ///< SwatchKind; follows the class
    int32 space = kCMYKColorSpace;   ///< colours: ColorSpace
    std::vector<PMReal> components;  ///< RGB, CMYK: 0 to 1; Lab: L 0 to 100, a and b -128 to 127
    int32 inkType = kProcessInk;     ///< colours: InkType
    UID base;                        ///< tints: the swatch tinted
    PMReal tint = 100;               ///< tints: percent of the base, above 0 up to 100
    int32 gradientType = kLinearGradient;
    std::vector<GradientStop> stops;  ///< gradients, by location
    std::vector<MixedInkPart> inks;   ///< mixed inks
    bool operator==(const SwatchValues& o) const {
        return name == o.name && kind == o.kind && space == o.space && components == o.components &&
               inkType == o.inkType && base == o.base && tint == o.tint && gradientType == o.gradientType &&
               stops == o.stops && inks == o.inks;
    }
};

class ISwatchInfo : public IPMUnknown {
public:
    enum { kDefaultIID = 0x32100 };
    virtual const SwatchValues& GetValues() const = 0;
    /// Replaces the values (commands only: the change is recorded for undo).
    virtual void SetValues(const SwatchValues& values) = 0;
};
