#pragma once
#include "CPMUnknown.h"
#include "IDs.h"
#include "ITip.h"

/// The tips of the spacing panel's three icons: the translated title and, with a spacing suite
/// on the selection, ": " and the three values of the icon's family in percent.
class RanvikPNGIconTip : public CPMUnknown<ITip> {
public:
    PMString GetTipText(const PMPoint& mouseLocation) override;

protected:
    RanvikPNGIconTip(IPMUnknown* boss, const char* key, ClassID a, ClassID b, ClassID c)
        : CPMUnknown<ITip>(boss), key_(key), attributes_{a, b, c} {}

private:
    const char* key_;
    ClassID attributes_[3];
};
