#pragma once
// Utilities on the utilities boss for lists of page items: their bounds and resizing (0x2C5A),
// their reference point (0x1610D) and duplicating them (0x2C41).
#include "command/ICommand.h"
#include "object/IPMUnknown.h"
#include "layout/LayoutIDs.h"
#include "types/PMMatrix.h"
#include "types/PMPoint.h"
#include "types/PMRect.h"
#include "types/UIDList.h"
#include "types/UIDRef.h"

constexpr PMIID IID_IGEOMETRYUTILS{0x2C5A};
constexpr PMIID IID_IREFERENCEPOINTUTILS{0x1610D};
constexpr PMIID IID_IDUPLICATEUTILS{0x2C41};
constexpr ClassID kResizeItemsCmdBoss{0x7C91};
constexpr ClassID kDuplicateItemsCmdBoss{0x7C92};

class IGeometryUtils : public IPMUnknown {
public:
    enum { kDefaultIID = 0x2C5A };
    /// The union of the items' bounds in pasteboard coordinates, then transformed by `m`. Bounds
    /// kind 0 is the path, 1 the path with its stroke (the same while items have no strokes).
    /// The empty rectangle for an empty list.
    virtual PMRect GetItemsBounds(const UIDList& items, const PMMatrix& m, int32 boundsKind) = 0;
    /// Resizes each item (one undo step) to `width` and `height` (a negative value keeps that
    /// side), keeping `reference` (pasteboard coordinates, transformed by `m`) where it is
    /// relative to the item. Answers the command's error code.
    virtual ErrorCode ResizeItems(const UIDList& items, const PMMatrix& m, int32 boundsKind,
                                  const PMPoint& reference, PMReal width, PMReal height) = 0;
};

class IReferencePointUtils : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1610D };
    /// A point of the items' bounds in their spread's coordinates: `horizontal` 0 left,
    /// 1 centre, 2 right; `vertical` 0 top, 1 centre, 2 bottom.
    virtual PMPoint GetReferencePoint(const UIDList& items, int32 horizontal = 0, int32 vertical = 0) = 0;
};

class IDuplicateUtils : public IPMUnknown {
public:
    enum { kDefaultIID = 0x2C41 };
    /// A new command (adopt it) that copies the items, with everything they hold, onto
    /// `spreadLayer` moved by `offset` (spread coordinates); after processing, its item list is
    /// the copies. Null for an empty list.
    virtual ICommand* CreateDuplicateCommand(const UIDList& items, const PMPoint& offset,
                                             const UIDRef& spreadLayer) = 0;
};
