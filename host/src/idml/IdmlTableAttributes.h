#pragma once
// A package's table and cell formatting (a table style's, a cell style's, a table's or a cell's
// own) as the host's table attribute values (docs/tables.md). Formatting is written as
// attributes of an element and as children of its `Properties`; both are read.
#include "idml/IdmlContext.h"
#include "table/TableAttrValue.h"

namespace pagehost::idml {

enum class IdmlTableScope {
    kCell,   ///< a cell or cell style: cell classes only
    kTable,  ///< a table or table style: the table's classes and the cells' it gives every cell
};

/// The table attributes `node` sets, ordered by class. Settings the model has no class for are
/// counted in the context's report once per name, values it cannot take once per occurrence;
/// what the element carries besides formatting (its name, grid, applied styles, based-on, region
/// cell styles) is left to the caller.
table::TableAttrSet ReadTableAttributes(IdmlContext& context, const IdmlNode& node, IdmlTableScope scope);

}  // namespace pagehost::idml
