#pragma once
#include "RanvikPNGIconTip.h"

/// The tip of the letter spacing icon.
class RanvikKerningPNGIconTip : public RanvikPNGIconTip {
public:
    explicit RanvikKerningPNGIconTip(IPMUnknown* boss)
        : RanvikPNGIconTip(boss, "#ZK#11B4kRanvikKerningTipKey", ClassID(0x1B32), ClassID(0x1B30),
                           ClassID(0x1B31)) {}
};
