#pragma once
// What a frame's content draws in the layout view. A child of a page item whose boss carries
// this interface (a text frame's multi-column item) is drawn by it instead of as a page item;
// the areas above layout (text composition) add it to their own classes.
#include "graphics/IGraphicsPort.h"
#include "object/IPMUnknown.h"
#include "types/PMMatrix.h"

class IFrameContentDrawer : public IPMUnknown {
public:
    enum { kDefaultIID = 0x3B100 };

    /// Draws the content into `port`, whose transformation is pasteboard coordinates;
    /// `frameToPasteboard` is the owning frame's inner-to-pasteboard matrix.
    virtual void DrawContent(IGraphicsPort* port, const PMMatrix& frameToPasteboard) = 0;
};
