#pragma once
// The host's object-style suite (0x1B90B): object styles of the selected page items.
#include "object/IPMUnknown.h"
#include "types/PMString.h"

class IObjectStylesSuite : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1B90B };
    /// The position of the style called `name` among the selection's document's object styles
    /// (hierarchy order, "[None]" first); -1 when there is none of that name.
    virtual int32 GetObjectStyleIndexByName(const PMString& name) const = 0;
    /// Applies the style called `name` to the selected page items that can take one, in one
    /// command. `clearOverrides` (non-zero) gives them the style's attributes too; the other
    /// three values are accepted and not used. kFailure for an unknown name or no such items.
    virtual ErrorCode ApplyObjectStyle(const PMString& name, int32 clearOverrides, int32 clearStructure,
                                       int32 applyToAll, int32 flags) = 0;
};
