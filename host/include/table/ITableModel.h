#pragma once
// The table model (0xB606 on the table model boss, kTableModelBoss): a grid of rows and
// columns whose cells may span several of them (merged cells), the styles applied, and the
// frame that anchors it in text. Cells are named by their anchor, the top-left grid position
// they cover; the host's cell order is the order of the anchors, row by row, left to right.
#include "object/IPMUnknown.h"
#include "table/TableIDs.h"
#include "table/TableTypes.h"
#include "types/PMReal.h"
#include "types/UIDRef.h"

class ITableModel : public IPMUnknown {
public:
    enum { kDefaultIID = 0xB606 };

    virtual int32 GetTotalRows() const = 0;
    virtual int32 GetTotalCols() const = 0;
    /// The whole grid: (0, 0, rows, columns).
    virtual GridArea GetTotalArea() const = 0;
    /// Row heights and column widths in points.
    virtual PMReal GetRowHeight(int32 row) const = 0;
    virtual PMReal GetColWidth(int32 col) const = 0;

    /// The anchor of the cell covering `at`; a bad address outside the grid.
    virtual GridAddress GetCellAnchor(const GridAddress& at) const = 0;
    /// The span of the cell covering `at`; (0, 0) outside the grid.
    virtual GridSpan GetCellSpan(const GridAddress& at) const = 0;
    /// The area of the cell covering `at`; the default (bad) area outside the grid.
    virtual GridArea GetCellArea(const GridAddress& at) const = 0;
    /// The cells in host order.
    virtual int32 GetCellCount() const = 0;
    /// The anchor of the `n`-th cell in host order; a bad address out of range.
    virtual GridAddress GetNthCellAnchor(int32 n) const = 0;
    /// The place of the cell covering `at` in host order; -1 outside the grid.
    virtual int32 GetCellIndex(const GridAddress& at) const = 0;

    /// The table style applied (a UID of the document's table styles; kInvalidUID: none).
    virtual UID GetTableStyle() const = 0;
    /// The cell style applied to the cell covering `at` (kInvalidUID: none).
    virtual UID GetCellStyle(const GridAddress& at) const = 0;

    /// The table frame that anchors the table in its story.
    virtual UID GetFrameUID() const = 0;
    /// The story the table is anchored in, and the anchor character's position in it.
    virtual UIDRef GetStoryRef() const = 0;
    virtual int32 GetAnchorPosition() const = 0;
};

/// Walks the cells of a table from the first to the last in host order:
///     for (TableCellIterator it(model); !it.IsDone(); ++it) Use(*it);
/// The model must outlive the iterator and not change meanwhile.
class TableCellIterator {
public:
    explicit TableCellIterator(const ITableModel* model) : model_(model) {}
    bool IsDone() const { return !model_ || index_ >= model_->GetCellCount(); }
    /// The anchor of the current cell.
    GridAddress operator*() const { return model_ ? model_->GetNthCellAnchor(index_) : GridAddress(); }
    /// The area of the current cell.
    GridArea Area() const { return model_ ? model_->GetCellArea(**this) : GridArea(); }
    TableCellIterator& operator++() {
        ++index_;
        return *this;
    }

private:
    const ITableModel* model_ = nullptr;
    int32 index_ = 0;
};
