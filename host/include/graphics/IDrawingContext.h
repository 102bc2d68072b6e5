#pragma once
// The drawing context (interface 0x1619 on the session): the graphics context the host is
// drawing in now. Code that draws outside a Draw call of its own (a repaint from an event
// handler, a string utility given no port) asks it for the port to draw into.
#include "graphics/GraphicsTypes.h"
#include "object/IPMUnknown.h"

class IGraphicsContext;
class IGraphicsPort;

class IDrawingContext : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1619 };

    /// The innermost graphics context open now, or null.
    virtual IGraphicsContext* GetCurrentContext() const = 0;
    /// That context's graphics port, without a new reference, or null.
    virtual IGraphicsPort* GetCurrentPort() const = 0;
};
