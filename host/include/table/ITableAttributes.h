#pragma once
// Table attributes: value interfaces of table attribute bosses, and the holder of a list of
// them (0xB615) that the table model carries for the table's own attributes and table and cell
// styles carry for theirs.
//
// A table attribute boss (a child of kTableAttrBaseBoss, made with ::CreateObject(class)) holds
// one value that each value interface reads: the UID of a swatch for colour classes, a real for
// weights and tints, a boolean for switches. The classes are listed in docs/tables.md.
#include "object/IPMUnknown.h"
#include "swatch/AttributeBossList.h"
#include "types/PMReal.h"

/// Swatch (or other UID) values (0xB61C): fill and stroke colours of cells and tables.
class ITableAttrUID : public IPMUnknown {
public:
    enum { kDefaultIID = 0xB61C };
    virtual UID Get() const = 0;
    virtual void Set(UID value) = 0;
};

/// Boolean values (0xB648): clip contents to cell.
class ITableAttrBoolean : public IPMUnknown {
public:
    enum { kDefaultIID = 0xB648 };
    virtual bool16 Get() const = 0;
    virtual void Set(bool16 value) = 0;
};

/// Real values (0x3D100): stroke weights in points, tints in percent.
class ITableAttrRealNumber : public IPMUnknown {
public:
    enum { kDefaultIID = 0x3D100 };
    virtual PMReal Get() const = 0;
    virtual void Set(PMReal value) = 0;
};

/// An attribute list kept by its holder (0xB615). Changes record undo on a holder in a
/// database; the swatches its attributes name count as uses in the database's swatch-use index
/// and are replaced when such a swatch is deleted. Change a table's own attributes through
/// ITableAttrModifier (one command); a style's through the style's own commands.
class ITableAttributes : public IPMUnknown {
public:
    enum { kDefaultIID = 0xB615 };
    /// The holder's attributes (read only; good until the holder changes).
    virtual const AttributeBossList* GetBossList() const = 0;
    virtual int32 CountBosses() const = 0;
    /// The attribute of class `cls` as `iid` (adopt it); null when the list has none.
    virtual IPMUnknown* QueryByClassID(ClassID cls, PMIID iid) const = 0;
    /// Adds `attribute` (a copy of its value), replacing the one of its class.
    virtual void ApplyAttribute(const IPMUnknown* attribute) = 0;
    /// Applies each attribute of `list` in its order (null: nothing).
    virtual void ApplyAttributes(const AttributeBossList* list) = 0;
    virtual void ClearOverride(ClassID cls) = 0;
    virtual void ClearAllOverrides() = 0;
};
