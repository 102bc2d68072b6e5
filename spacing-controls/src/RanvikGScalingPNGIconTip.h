#pragma once
#include "RanvikPNGIconTip.h"

/// The tip of the glyph scaling icon.
class RanvikGScalingPNGIconTip : public RanvikPNGIconTip {
public:
    explicit RanvikGScalingPNGIconTip(IPMUnknown* boss)
        : RanvikPNGIconTip(boss, "#ZK#11B4kRanvikGlyphScalingTipKey", ClassID(0x1B35), ClassID(0x1B33),
                           ClassID(0x1B34)) {}
};
