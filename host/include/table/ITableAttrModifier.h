#pragma once
// Changes a table's attributes and applied styles (0xB63B on the table model boss). Each call
// is one command on the table (kTableAttrCmdBoss): one undo step, or part of the open command
// sequence; saved with the document. The accessor (ITableAttrAccessor) sits on the same boss.
#include "object/IPMUnknown.h"
#include "swatch/AttributeBossList.h"
#include "table/TableTypes.h"

class ITableAttrModifier : public IPMUnknown {
public:
    enum { kDefaultIID = 0xB63B };
    /// Puts the list's attributes into the overrides of every cell `area` touches (each
    /// attribute replaces the cell's of its class). kFailure, changing nothing, for an empty
    /// list, an area that is empty or leaves the grid, or a class that is no table attribute.
    virtual ErrorCode ApplyOverrides(const GridArea& area, const AttributeBossList* list) = 0;
    /// Puts the list's attributes into the table's own attributes (ITableAttributes).
    virtual ErrorCode ApplyTableOverrides(const AttributeBossList* list) = 0;
    /// Removes the overrides of the list's classes (null: all) from the cells of `area`.
    virtual ErrorCode ClearOverrides(const GridArea& area, const AttributeBossList* classes) = 0;
    /// Applies a table style (a UID of the table's database; kInvalidUID: none); with
    /// `clearOverrides` the table's own attributes go.
    virtual ErrorCode ApplyTableStyle(UID style, bool16 clearOverrides) = 0;
    /// Applies a cell style to every cell `area` touches; with `clearOverrides` their own
    /// overrides go.
    virtual ErrorCode ApplyCellStyle(const GridArea& area, UID style, bool16 clearOverrides) = 0;
};
