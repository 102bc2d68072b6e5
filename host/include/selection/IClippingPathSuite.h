#pragma once
// The host's clipping-path suite (0x1770): clipping paths of the selected frames' images.
#include "object/IPMUnknown.h"
#include "types/PMReal.h"

class IClippingPathSuite : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1770 };
    /// Whether a selected page item holds an image (its first child is of class 0x1702).
    virtual bool16 CanHaveClippingPath() const = 0;
    /// Whether a clipping path can be set now: the items holding images lie on unlocked layers.
    virtual bool16 CanSetClippingPath() const = 0;
    /// Gives each selected frame's image a clipping path from the image's own paths. This host
    /// does not draw clipping paths: the call is recorded on the document (pagehost `recorded`)
    /// as "0x1770 on IMAGES: VALUES", one record for the images, no undo step.
    virtual ErrorCode SetClippingPath(int32 pathIndex, int32 kind, PMReal threshold, PMReal tolerance,
                                      PMReal inset, int32 options) = 0;
};
