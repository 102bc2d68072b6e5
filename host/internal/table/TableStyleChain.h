#pragma once
// What table and cell styles give a cell: a style's attribute with its based-on chain. The
// accessor (ITableAttrAccessor) reads a cell's attribute as its own override, else the cell
// style's chain, else the table's own attribute, else the table style's chain, else the class's
// default; the table-style area reads styles the same way (docs/table-styles.md).
#include "database/IDataBase.h"
#include "object/IPMUnknown.h"

namespace pagehost::table {

/// The attribute of class `cls` as `iid` (adopt it) that table or cell style `style` of `db`
/// holds with its based-on chain: its own (its ITableAttributes), else the nearest based-on
/// style's. Null when no style of the chain holds it, and for kInvalidUID. The walk is bounded
/// by the database's size, so damaged data cannot make it loop.
IPMUnknown* QueryStyleChainAttribute(IDataBase* db, UID style, ClassID cls, PMIID iid);

}  // namespace pagehost::table
