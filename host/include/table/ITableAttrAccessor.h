#pragma once
// Reads cell and table attributes (0xB612 on the table model boss, so that it is reached from
// the model and from its modifier ITableAttrModifier alike).
//
// The value of a cell attribute is the first found in: the cell's own overrides, the applied
// cell style's attributes (its ITableAttributes) with its based-on chain, the table's own
// attributes (ITableAttributes on the model), the applied table style's with its chain, the
// class's default (no fill, black 1-point strokes at 100% tint, fill tint 100%, no clipping).
#include "object/IPMUnknown.h"
#include "swatch/AttributeBossList.h"
#include "table/TableTypes.h"

class ITableAttrAccessor : public IPMUnknown {
public:
    enum { kDefaultIID = 0xB612 };
    /// The attribute of class `cls` in effect for the cell covering `at`, as `iid` (adopt it);
    /// null outside the grid or for a class the host does not know and nothing sets.
    virtual IPMUnknown* QueryCellAttribute(const GridAddress& at, ClassID cls, PMIID iid) const = 0;
    /// The common value of `cls` over the cells `area` touches, as `iid` (adopt it): null when
    /// they differ (mixed), when the area is empty or leaves the grid.
    virtual IPMUnknown* QueryCellAttributeCommon(const GridArea& area, ClassID cls, PMIID iid) const = 0;
    /// The cell's own overrides (read only; good until the table changes); null outside the grid.
    virtual const AttributeBossList* GetCellOverrides(const GridAddress& at) const = 0;
    /// The table's own attribute of `cls` as `iid` (adopt it); null when it has none.
    virtual IPMUnknown* QueryTableAttribute(ClassID cls, PMIID iid) const = 0;
};
