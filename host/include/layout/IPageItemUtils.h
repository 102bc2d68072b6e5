#pragma once
// Utilities on the utilities boss: page items (0x2C2F: telling a document's observers about a
// change to items; an item's corners on the pasteboard and in its port), the item flag (0x2C38:
// whether command 0x3716 may set it on an item), paths (0x2C39: making a rectangle) and the
// current layer (0x4803).
#include "database/IDataBase.h"
#include "object/IPMUnknown.h"
#include "types/PMPoint.h"
#include "types/PMRect.h"
#include "types/UIDList.h"
#include "types/UIDRef.h"

constexpr PMIID IID_IPAGEITEMUTILS{0x2C2F};
constexpr PMIID IID_IITEMFLAGUTILS{0x2C38};
constexpr PMIID IID_IPATHUTILS{0x2C39};
constexpr PMIID IID_ICURRENTLAYERUTILS{0x4803};

class IPageItemUtils : public IPMUnknown {
public:
    enum { kDefaultIID = 0x2C2F };
    /// Sends `change` under `protocol` to the observers of the items' document (its subject,
    /// 0x119), `changedBy` as the object that caused it. Nothing for an empty list.
    virtual void NotifyDocumentObservers(const UIDList& items, ClassID change, PMIID protocol,
                                         void* changedBy) const = 0;
    /// The item's bounds on the pasteboard as two points, top-left and bottom-right (the view's
    /// coordinates, one point per pixel). False for no page item.
    virtual bool16 GetPasteboardCorners(const UIDRef& item, PMPoint& topLeft, PMPoint& bottomRight) const = 0;
    /// Two corners of the area a frame draws in, as its port sees it, from its shape (`shape`,
    /// the frame's interface 0x16CB): bottom-left, then top-right. False without a shape.
    virtual bool16 GetPortAreaCorners(const IPMUnknown* shape, PMPoint& bottomLeft,
                                      PMPoint& topRight) const = 0;
};

class IItemFlagUtils : public IPMUnknown {
public:
    enum { kDefaultIID = 0x2C38 };
    /// Whether the item flag command (0x3716) can set `item`'s flag: a page item carrying the
    /// flag (0x370D). False for other objects (a text frame's inner items, spreads, layers).
    virtual bool16 CanSetItemFlag(const UIDRef& item) const = 0;
};

class IPathUtils : public IPMUnknown {
public:
    enum { kDefaultIID = 0x2C39 };
    /// Makes a rectangle (a spline) with `bounds` in pasteboard coordinates on `parent` (a spread
    /// layer or group), through the create-frame command (one undo step). gNull on failure.
    virtual UIDRef CreateRectangleSpline(const UIDRef& parent, const PMRect& bounds) const = 0;
};

class ICurrentLayerUtils : public IPMUnknown {
public:
    enum { kDefaultIID = 0x4803 };
    /// The current (active) document layer of `db`, null: of the front document; gNull when there
    /// is no document.
    virtual UIDRef GetCurrentLayer(IDataBase* db) const = 0;
};
