#pragma once
// On the table suite boss (0xB617): the table and cell area of a table selection, and on the
// text suite boss (0x1052F): whether the selected text lies in a table cell.
#include "object/IPMUnknown.h"
#include "table/ITableModel.h"
#include "table/TableTypes.h"
#include "types/UIDRef.h"

class ITableTarget : public IPMUnknown {
public:
    enum { kDefaultIID = 0xB617 };
    /// The selected table's model; the null reference when the table went away.
    virtual UIDRef GetModel() const = 0;
    /// The selected cell area (a whole table: its total area).
    virtual GridArea GetRange() const = 0;
    /// The selected table's model (adopt it); null without a table selection.
    virtual ITableModel* QueryModel() const = 0;
};

class ITableTextSelection : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1052F };
    /// Whether the text selection (a caret counts) lies in a table cell.
    virtual bool16 IsTextSelectionInTable() const = 0;
    /// The table holding the selected text; the null reference for text in no table.
    virtual UIDRef GetTableModel() const = 0;
    /// The area of the cell holding the selected text; the default (bad) area otherwise.
    virtual GridArea GetCellArea() const = 0;
};
