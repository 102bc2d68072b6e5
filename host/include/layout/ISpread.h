#pragma once
// A spread or master spread (0x502). Its hierarchy holds its spread layers: first the content
// layer of each document layer in layer-list order, then their guide layers in the same order.
// The pages lie on the pages layer's content spread layer (child 0).
#include "object/IPMUnknown.h"
#include "layout/LayoutIDs.h"
#include "types/PMTypes.h"
#include "types/UIDList.h"

class ISpread : public IPMUnknown {
public:
    enum { kDefaultIID = 0x502 };
    virtual int32 GetNumPages() const = 0;
    /// kInvalidUID outside 0 .. count-1.
    virtual UID GetNthPageUID(int32 n) const = 0;
    /// -1 when `page` is not on this spread.
    virtual int32 GetPageIndex(UID page) const = 0;
    /// Appends to `items` the page items whose spread bounds touch page `pageIndex` (-1: every
    /// item of the spread), walking the content spread layers from bottom to top and each
    /// layer's items in stacking order. `includePage` adds the page itself first;
    /// `includePasteboard` also counts items lying only on the pasteboard beside that page
    /// (left of the first page, right of the last).
    virtual void GetItemsOnPage(int32 pageIndex, UIDList* items, bool16 includePage = kFalse,
                                bool16 includePasteboard = kFalse) const = 0;
    /// The spread layer of document layer `layer`: its guide layer when `wantGuideLayer`;
    /// kInvalidUID when the layer is not in the document's list.
    virtual UID QueryLayerUID(UID layer, bool16 wantGuideLayer) const = 0;
};
