#pragma once
// Corner preferences of a workspace (0x6E42): what the corner commands apply.
#include "object/IPMUnknown.h"
#include "types/PMReal.h"

class ICornerPrefs : public IPMUnknown {
public:
    enum { kDefaultIID = 0x6E42 };
    /// 0: corners are not applied; 1: they are (the default).
    virtual int32 GetCornerMode() const = 0;
    /// The corner size in points for corner `which` (0: every corner; the host keeps one size).
    virtual PMReal GetCornerSize(int32 which) const = 0;
    // Changes, for commands only.
    virtual void Set(int32 mode, PMReal size) = 0;
};
