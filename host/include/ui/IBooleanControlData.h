#pragma once
// A button's pressed state. A click presses and releases: kTrueStateMessage then
// kFalseStateMessage, each under IID_IBOOLEANCONTROLDATA and IID_ITRISTATECONTROLDATA.
#include "object/IPMUnknown.h"
#include "types/PMTypes.h"
#include "ui/UIIDs.h"

class IBooleanControlData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x602 };
    virtual void Select(bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    virtual void Deselect(bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    virtual bool16 IsSelected() const = 0;
};
