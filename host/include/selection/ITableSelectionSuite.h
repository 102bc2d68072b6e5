#pragma once
// The table selection suite (0x1052E on the selection manager): selects a whole table or cells
// of it, replacing the selection. Like the text selection suite it is there whenever the
// context has a front document, selected or not.
#include "object/IPMUnknown.h"
#include "table/ITableModel.h"
#include "table/TableTypes.h"

class ITableSelectionSuite : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1052E };
    /// Selects every cell of `model`'s table. False, changing nothing, for no model or a table of
    /// another document than the context's front one.
    virtual bool16 SelectTable(const ITableModel* model) = 0;
    /// Selects the cells `area` touches (widened to whole merged cells). False, changing
    /// nothing, for an empty area or one that leaves the grid.
    virtual bool16 SelectCells(const ITableModel* model, const GridArea& area) = 0;
};
