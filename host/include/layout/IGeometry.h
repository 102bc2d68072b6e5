#pragma once
// Geometry (0x16C8) and transform (0x2C07) of pages, spreads and page items. An object's bounds
// are kept in its inner coordinates; its transform maps inner coordinates to its parent's, and
// the chain up to the spread followed by the spread's own transform maps them to the pasteboard.
// Spread layers have neither: their items use the spread's coordinates.
#include "object/IPMUnknown.h"
#include "layout/LayoutIDs.h"
#include "types/PMMatrix.h"
#include "types/PMRect.h"

class IGeometry : public IPMUnknown {
public:
    enum { kDefaultIID = 0x16C8 };
    /// The bounds in inner coordinates.
    virtual PMRect GetPathBoundingBox() const = 0;
    /// The bounds transformed by `m` (the bounding box of the four corners).
    virtual PMRect GetBBox(const PMMatrix& m) const = 0;
    virtual void SetPathBoundingBox(const PMRect& r) = 0;
};

class ITransform : public IPMUnknown {
public:
    enum { kDefaultIID = 0x2C07 };
    /// Inner to parent coordinates.
    virtual PMMatrix GetInnerToParentMatrix() const = 0;
    virtual void SetInnerToParentMatrix(const PMMatrix& m) = 0;
    /// Inner to pasteboard: this object's matrix followed by each ancestor's.
    virtual PMMatrix GetInnerToPasteboardMatrix() const = 0;
    /// Inner to its spread's coordinates.
    virtual PMMatrix GetInnerToSpreadMatrix() const = 0;
};
