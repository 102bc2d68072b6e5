#pragma once
// How far the arrow keys and nudge buttons move a number field.
#include "object/IPMUnknown.h"
#include "types/PMReal.h"
#include "ui/UIIDs.h"

class INudgeData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x62F };
    virtual void SetSmallNudgeAmount(const PMReal& amount) = 0;
    virtual void SetLargeNudgeAmount(const PMReal& amount) = 0;
    /// 1 and 10 until set (or the view resource's `nudge` and `large-nudge`).
    virtual PMReal GetSmallNudgeAmount() const = 0;
    virtual PMReal GetLargeNudgeAmount() const = 0;
};
