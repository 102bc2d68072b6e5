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
    /// Gives the image of each selected item on an unlocked layer a clipping path from its own
    /// embedded paths: clip type "embedded path" (3), path index `path`, where 0xFFFF means the
    /// first path (index 0); `kind` 0 (the image's embedded paths) is the only kind. `threshold`
    /// and `tolerance` become the image's; `upperThreshold` is taken and not kept, as an image
    /// keeps one threshold. The option bits set the four flags, a bit not given clearing its
    /// flag: 0x1 restrict to frame, 0x2 invert, 0x4 include inside edges, 0x8 use the
    /// high-resolution image; the inset stays. One command 0x2C70 per image, all in one undo
    /// step (named by the command: "Clipping Path"). Fails and changes nothing when no such
    /// image is selected, for another kind or a negative path, and when the command refuses
    /// the values (a negative threshold or tolerance).
    virtual ErrorCode SetClippingPath(int32 path, int32 kind, PMReal threshold, PMReal upperThreshold,
                                      PMReal tolerance, int32 options) = 0;
};
