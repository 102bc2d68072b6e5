#pragma once
// Event utilities (interface 0x16424 on the utilities boss): what plug-ins read from an event
// without knowing the platform's event record.
#include "graphics/GraphicsTypes.h"
#include "graphics/IEvent.h"
#include "object/IPMUnknown.h"
#include "types/PMPoint.h"

class IEventUtils : public IPMUnknown {
public:
    enum { kDefaultIID = 0x16424 };

    /// Where the mouse is now, in the coordinates of the view under it: the point of the last
    /// mouse event delivered, or the point pagehost's `mouse` command set.
    virtual PMPoint GetGlobalMouseLocation() const = 0;

    /// The modifier keys held at the event (bits of VirtualKey.h); kNoModifiers for null.
    virtual int32 GetModifierKeys(const IEvent* e) const = 0;
    /// The key of a key event; kVirtualNullKey for null or another kind of event.
    virtual VirtualKey GetVirtualKey(const IEvent* e) const = 0;
};
