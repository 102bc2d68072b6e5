#pragma once
// Layout utilities on the utilities boss (0x832): owner pages and page positions. And the layer
// utilities (0x30C): the active layer and the spread layer of an item.
#include "database/IDataBase.h"
#include "object/IPMUnknown.h"
#include "layout/LayoutIDs.h"
#include "types/UIDRef.h"

class ILayoutUtils : public IPMUnknown {
public:
    enum { kDefaultIID = 0x832 };
    /// Where a page sits in its spread when pages face: left, single (no facing pages, or a lone
    /// page), right.
    enum PagePosition : int32 { kLeftPage = 0, kSinglePage = 1, kRightPage = 2 };
    /// The page that owns `item`: the page whose spread bounds hold the item's centre, else the
    /// page its bounds overlap most; a page owns itself. kInvalidUID on the pasteboard or for an
    /// object that is no page item.
    virtual UID GetOwnerPageUID(const UIDRef& item) const = 0;
    virtual PagePosition GetPagePosition(const UIDRef& page) const = 0;
};

class ILayerUtils : public IPMUnknown {
public:
    enum { kDefaultIID = 0x30C };
    /// The active document layer of document `db`; kInvalidUID when none.
    virtual UID GetActiveDocLayerUID(IDataBase* db) const = 0;
    /// The spread layer holding page item `item`; kInvalidUID for none.
    virtual UID GetSpreadLayerUID(const UIDRef& item) const = 0;
};
