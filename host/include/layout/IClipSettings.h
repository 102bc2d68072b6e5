#pragma once
// An image's clipping path settings (0x8802, persistent on images), the command that takes its
// clipping path away (0x621A) and the command that sets the settings (0x2C70 with its data 0x8803).
#include "object/IPMUnknown.h"
#include "types/PMReal.h"
#include "types/UIDRef.h"

constexpr PMIID IID_ICLIPSETTINGS{0x8802};
constexpr PMIID IID_ICLIPSETTINGSCMDDATA{0x8803};
constexpr ClassID kRemoveClippingPathCmdBoss{0x621A};
constexpr ClassID kClipSettingsCmdBoss{0x2C70};

class IClipSettings : public IPMUnknown {
public:
    enum { kDefaultIID = 0x8802 };
    /// 0 none, 1 detect edges, 2 alpha channel, 3 embedded (Photoshop) path, 4 user-modified path.
    enum Type : int32 {
        kNone = 0,
        kDetectEdges = 1,
        kAlphaChannel = 2,
        kEmbeddedPath = 3,
        kUserModified = 4
    };
    struct Values {
        int32 type = kNone;
        int32 index = -1;       ///< the embedded path or alpha channel used (-1 none)
        PMReal threshold = 25;  ///< the first real value: the edge-detection threshold
        PMReal tolerance = 2;   ///< the second: how closely the path follows the edge
        bool16 invert = kFalse;
        bool16 includeInsideEdges = kFalse;
        bool16 restrictToFrame = kFalse;
        bool16 useHighResImage = kTrue;
        PMReal inset = 0;  ///< the path's inset from the edge
        bool operator==(const Values& o) const {
            return type == o.type && index == o.index && threshold == o.threshold &&
                   tolerance == o.tolerance && invert == o.invert &&
                   includeInsideEdges == o.includeInsideEdges && restrictToFrame == o.restrictToFrame &&
                   useHighResImage == o.useHighResImage && inset == o.inset;
        }
    };
    virtual Values GetValues() const = 0;
    virtual void SetValues(const Values& values) = 0;
};

/// The data of command 0x2C70: the document, the image and the settings it gets.
class IClipSettingsCmdData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x8803 };
    /// The values in the order the host takes them: type, index, threshold, tolerance, the four
    /// flags (invert, inside edges, restrict to frame, high-resolution image) and the inset.
    virtual void Set(const UIDRef& document, UID image, int32 type, int32 index, PMReal threshold,
                     PMReal tolerance, bool16 invert, bool16 includeInsideEdges, bool16 restrictToFrame,
                     bool16 useHighResImage, PMReal inset) = 0;
    virtual UIDRef GetDocument() const = 0;
    virtual UID GetImage() const = 0;
    virtual IClipSettings::Values GetValues() const = 0;
};
