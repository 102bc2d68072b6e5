#pragma once
// The stories of a document (0x238 on the document boss), in the order they were made.
#include "object/IPMUnknown.h"
#include "types/PMTypes.h"
#include "types/UIDRef.h"

class IStoryList : public IPMUnknown {
public:
    enum { kDefaultIID = 0x238 };
    virtual int32 GetUserAccessibleStoryCount() const = 0;
    /// Story `index` (from 0); kInvalidUID out of range.
    virtual UID GetNthUserAccessibleStoryUID(int32 index) const = 0;
    virtual UIDRef GetNthUserAccessibleStoryRef(int32 index) const = 0;
    /// The index of story `story`; -1 when it is none of this list's.
    virtual int32 GetStoryIndex(UID story) const = 0;
    // Changes, for commands only.
    virtual void AddStory(UID story) = 0;
    virtual void RemoveStory(UID story) = 0;
};
