#pragma once
#include "RanvikPNGIconTip.h"

/// The tip of the word spacing icon.
class RanvikTrackingPNGIconTip : public RanvikPNGIconTip {
public:
    explicit RanvikTrackingPNGIconTip(IPMUnknown* boss)
        : RanvikPNGIconTip(boss, "#ZK#11B4kRanvikTrackingTipKey", ClassID(0x1B2F), ClassID(0x1B2D),
                           ClassID(0x1B2E)) {}
};
