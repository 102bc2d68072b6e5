#pragma once
// Placing imported content into a page item (interface 0x2C1E on graphic frames).
#include "object/IPMUnknown.h"
#include "types/PMTypes.h"
#include "types/UIDRef.h"

class IPlaceBehavior : public IPMUnknown {
public:
    enum { kDefaultIID = 0x2C1E };

    /// Flows the story `item` (as the import command made it: a story shown by no frame yet)
    /// into the text frame `frame` (this graphic frame, its multi-column item or column object)
    /// as one undo step, then recomposes it. The frame's story must be empty: the imported story
    /// takes over every frame of that story's thread, and the empty story is discarded. A frame
    /// whose story holds text, a frame of another database, an item that is no story or a story
    /// already shown in a frame is refused (kFailure, global error set, nothing changed). The
    /// three options must be 0.
    virtual ErrorCode ProcessPlace(const UIDRef& item, const UIDRef& frame, int32 option1, int32 option2,
                                   int32 option3) = 0;
};
