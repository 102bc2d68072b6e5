#pragma once
// A text frame's column object (interface 0xCA13): the entry of its story's frame list, the
// subject under which the frame reports that it was recomposed (change 0x22A, protocol 0x23A).
#include "compose/ComposeIDs.h"
#include "object/IPMUnknown.h"
#include "types/PMMatrix.h"
#include "types/PMReal.h"
#include "types/PMTypes.h"

class ITextColumns : public IPMUnknown {
public:
    enum { kDefaultIID = 0xCA13 };

    /// The story the frame shows; kInvalidUID for none.
    virtual UID GetTextModelUID() const = 0;
    /// The multi-column item and the graphic frame that hold this column object.
    virtual UID GetMultiColumnItemUID() const = 0;
    virtual UID GetGraphicFrameUID() const = 0;
    /// The exclusion test: true when the frame lies on a locked layer, so nothing may resize it
    /// (overset handling leaves such a story alone).
    virtual bool16 IsOnLockedLayer() const = 0;
    /// The graphic frame's inner-to-pasteboard transform: a wax line's origin (frame inner
    /// coordinates) through it is a pasteboard point.
    virtual PMMatrix GetInnerToPasteboardMatrix() const = 0;
    /// The bottom of the frame's last composed line (its baseline plus descent, frame inner
    /// coordinates), composing the story first; false when the frame holds no line.
    virtual bool16 GetLastLineBottom(PMReal& bottom) const = 0;
    /// Whether the story's last character (its final return) is composed in this frame.
    virtual bool16 HoldsStoryEnd() const = 0;
};
