#pragma once
// The shape of a graphic frame (interface 0x16CB): the area it draws in, as the port it is drawn
// into sees it. This host draws every item in pasteboard coordinates, so that area is the frame's
// inner bounds mapped to the pasteboard.
#include "object/IPMUnknown.h"
#include "types/PMRect.h"

constexpr PMIID IID_ISHAPE{0x16CB};

class IShape : public IPMUnknown {
public:
    enum { kDefaultIID = 0x16CB };
    /// The frame's inner bounds in the port's coordinates (for a rotated frame, the box around them).
    virtual PMRect GetPortArea() const = 0;
};
