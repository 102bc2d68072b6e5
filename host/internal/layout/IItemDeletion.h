#pragma once
// What goes with a page item's parts when the layout deletes them (a layer's items, a spread's):
// an area above the layout puts this interface on the bosses of parts that others keep lists of
// (a text frame's column object is a frame of its story), and the layout calls it inside the
// deleting command, before the part goes, so that both are undone and redone together.
#include "object/IPMUnknown.h"

namespace pagehost::layout {

constexpr PMIID IID_IITEMDELETION{0x7CB2};

class IItemDeletion : public IPMUnknown {
public:
    enum { kDefaultIID = 0x7CB2 };
    /// The part is about to be deleted (inside a command): what keeps it lets it go.
    virtual void WillDelete() = 0;
};

}  // namespace pagehost::layout
