#pragma once
// What the press of an up/down nudge button was: which way and how far. The button sets it
// before it tells its observers (under IID_INUDGEBUTTONDATA) and before its nudge handler runs,
// so both can read it.
#include "object/IPMUnknown.h"
#include "types/PMTypes.h"
#include "ui/UIIDs.h"

class INudgeButtonData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x633 };
    /// Whether the last press asked for the large step (the shift key held on screen).
    virtual bool16 IsLargeStep() const = 0;
    /// Whether the last press went up (the upper half of the button).
    virtual bool16 IsUpDirection() const = 0;
    virtual void SetPress(bool16 up, bool16 largeStep) = 0;
};
