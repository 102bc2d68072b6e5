#pragma once
#include "CPMUnknown.h"
#include "ITip.h"

/// The tip of a banner: its web address wherever the mouse is.
class HintoraUrlTip : public CPMUnknown<ITip> {
public:
    explicit HintoraUrlTip(IPMUnknown* boss) : CPMUnknown<ITip>(boss) {}

    PMString GetTipText(const PMPoint& mouseLocation) override;
};
