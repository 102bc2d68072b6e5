#pragma once
// A story's frame list (interface 0x23C on the story): its text frames' column objects in thread
// order, and what the last composition left.
#include "compose/ComposeIDs.h"
#include "object/IPMUnknown.h"
#include "types/PMTypes.h"

class IFrameList : public IPMUnknown {
public:
    enum { kDefaultIID = 0x23C };

    /// The story (text model) the list belongs to.
    virtual UID GetTextModelUID() const = 0;
    virtual int32 GetFrameCount() const = 0;
    /// The n-th frame's column object (ITextColumns); kInvalidUID out of range.
    virtual UID GetNthFrameUID(int32 n) const = 0;
    /// The index of `frame` (a column object) in the list, or -1.
    virtual int32 GetFrameIndex(UID frame) const = 0;
    /// The index of the first frame still to compose, or -1 when the story is composed.
    virtual int32 GetFirstDamagedFrameIndex() const = 0;
    /// True when the last composition left text that no frame holds.
    virtual bool16 IsOverset() const = 0;
};
