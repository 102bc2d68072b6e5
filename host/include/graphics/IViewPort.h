#pragma once
// A viewport (interface 0x1601): the drawing surface of one window (a dialog, a panel, or a
// picture being rendered). Its boss also carries the window's graphics port (0x1605).
#include "graphics/GraphicsTypes.h"
#include "object/IPMUnknown.h"
#include "types/PMPoint.h"

class IViewPort : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1601 };

    /// The area the viewport covers, in window coordinates (points; (0, 0) is the window's
    /// top-left corner).
    virtual PMRect GetBounds() const = 0;
    /// Converts a point in global coordinates (where events say the mouse is) to window
    /// coordinates. This host places every window at the global origin, so the two agree; code
    /// converts anyway, as it must on a desktop.
    virtual PMPoint GlobalToWindow(const PMPoint& global) const = 0;
    virtual PMPoint WindowToGlobal(const PMPoint& window) const = 0;
};
