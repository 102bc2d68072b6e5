#pragma once
#include "CPMUnknown.h"
#include "ITip.h"

/// The banner's tip: "TIP (LINK)", or the link alone when the banner has no tip.
class ZeploBannerTip : public CPMUnknown<ITip> {
public:
    explicit ZeploBannerTip(IPMUnknown* boss) : CPMUnknown<ITip>(boss) {}

    PMString GetTipText(const PMPoint& mouseLocation) override;
};
