#pragma once
// Check boxes, radio buttons and (for the callers that watch them so) buttons. Selecting
// notifies kTrueStateMessage, deselecting kFalseStateMessage, under IID_ITRISTATECONTROLDATA.
#include "object/IPMUnknown.h"
#include "types/PMTypes.h"
#include "ui/UIIDs.h"

class ITriStateControlData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x62B };
    enum TriState { kUnselected = 0, kUnknown = 1, kSelected = 2 };

    virtual TriState GetState() const = 0;
    /// Sets the state; a change to mixed (kUnknown) notifies nothing, since no one listens for it.
    virtual void SetState(TriState state, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    virtual void Select(bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    virtual void Deselect(bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    virtual void SetUnknown(bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    virtual bool16 IsSelected() const = 0;
    virtual bool16 IsDeselected() const = 0;
    virtual bool16 IsUnknown() const = 0;
};
