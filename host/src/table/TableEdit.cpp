// Making tables for the host's own use (fixtures, pagehost, tests), and listing them.
#include <algorithm>

#include "object/InterfacePtr.h"
#include "swatch/EditCommand.h"
#include "table/ITableParts.h"
#include "table/Tables.h"
#include "text/IStoryList.h"
#include "text/TextEdit.h"
#include "types/TextSupport.h"
#include "layout/Layout.h"
#include "TablePrivate.h"

namespace pagehost::table {

// Checks the sizes and the cell layout before it makes anything. Each failure sets error and
// returns kInvalidUID.
UID MakeTable(IDataBase* db, const TableSpec& spec, std::string& error) {
    const int32 rows = static_cast<int32>(spec.heights.size());
    const int32 cols = static_cast<int32>(spec.widths.size());
    if (!db || rows < 1 || cols < 1) {
        error = "a table needs at least one row and one column";
        return kInvalidUID;
    }
    // Only values strictly above 0 pass; 0, negatives and NaN are rejected.
    auto positive = [](double v) { return v > 0; };
    if (!std::all_of(spec.heights.begin(), spec.heights.end(), positive) ||
        !std::all_of(spec.widths.begin(), spec.widths.end(), positive)) {
        error = "row heights and column widths must be above 0";
        return kInvalidUID;
    }
    // The grid: which given cell covers each position.
    std::vector<int32> grid(static_cast<size_t>(rows * cols), -1);
    for (size_t i = 0; i < spec.cells.size(); ++i) {
        const CellSpec& c = spec.cells[i];
        const GridArea area(c.anchor, c.span);
        if (area.IsEmpty() || area.bottomRow > rows || area.rightCol > cols) {
            error = "cell " + std::to_string(c.anchor.row) + "," + std::to_string(c.anchor.col) +
                    " leaves the grid";
            return kInvalidUID;
        }
        // An area's bottomRow and rightCol lie one past its last row and column, so the bounds
        // check above accepts a bottomRow equal to rows.
        for (int32 r = area.topRow; r < area.bottomRow; ++r) {
            for (int32 col = area.leftCol; col < area.rightCol; ++col) {
                int32& at = grid[static_cast<size_t>(r * cols + col)];
                // Reports the first position that a second cell tries to cover.
                if (at >= 0) {
                    error = "cells overlap at " + std::to_string(r) + "," + std::to_string(col);
                    return kInvalidUID;
                }
                at = static_cast<int32>(i);
            }
        }
    }
    const UID model = db->NewUID(kTableModelBoss);
    const UID frame = db->NewUID(kTableFrameBoss);
    if (!text::AnchorItemAt(db, spec.story, spec.position, frame, spec.insertAnchor, error))
        return kInvalidUID;
    SetFrameModel(db, frame, model);
    TableModelImpl* impl = ModelImplOf(db, model);
    if (!impl) {
        error = "cannot make a table";
        return kInvalidUID;
    }
    TableData& data = EditData(impl);
    data.heights = spec.heights;
    data.widths = spec.widths;
    data.tableStyle = spec.tableStyle;
    data.frame = frame;
    data.story = spec.story;
    // Reserves rows × cols as an upper bound; merged cells produce fewer entries.
    data.cells.reserve(data.cells.size() + static_cast<size_t>(rows) * static_cast<size_t>(cols));
    for (int32 r = 0; r < rows; ++r) {
        for (int32 col = 0; col < cols; ++col) {
            const int32 given = grid[static_cast<size_t>(r * cols + col)];
            TableCell cell;
            cell.anchor = GridAddress(r, col);
            if (given >= 0) {
                const CellSpec& c = spec.cells[static_cast<size_t>(given)];
                // Only the anchor position of a merged cell makes an entry and carries its span,
                // so cells come out in the row-major order of their anchors.
                if (c.anchor != cell.anchor) continue;  // covered by a merged cell
                cell.span = c.span;
                cell.style = c.style;
                cell.overrides = c.overrides;
            }
            // Every cell gets its own story. Positions no CellSpec covers get an empty story and
            // TableCell's default fields.
            cell.story = text::MakeStory(
                db, given >= 0 ? spec.cells[static_cast<size_t>(given)].text : WideString(), false, error);
            if (cell.story == kInvalidUID) return kInvalidUID;
            InterfacePtr<ICellStoryOwner> owner = InstantiateAs<ICellStoryOwner>(db, cell.story);
            if (owner) owner->SetTable(model);
            data.cells.push_back(cell);
        }
    }
    // DataChanged runs once all cells are in place. The table's own attributes are applied after
    // it, through ITableAttributes.
    DataChanged(impl);
    if (!spec.own.empty()) {
        InterfacePtr<ITableAttributes> own = InstantiateAs<ITableAttributes>(db, model);
        AttributeBossList list;
        FillList(spec.own, list);
        if (own) own->ApplyAttributes(&list);
    }
    return model;
}

// Runs MakeTable as one edit named "New Table". MakeTable's message goes to why, and ProcessEdit
// reports it through error. A failed edit returns kInvalidUID even if a UID was made.
UID ProcessNewTable(IDataBase* db, const TableSpec& spec, std::string& error) {
    UID made;
    const bool ok = swatch::ProcessEdit(
        db, PMString("New Table", PMString::kNoTranslate),
        [&](std::string& why) {
            made = MakeTable(db, spec, why);
            return made != kInvalidUID;
        },
        error);
    return ok ? made : kInvalidUID;
}

// Lists tables story by story, in each story's model order. Stories without a table list add
// nothing.
std::vector<UID> Tables(IDataBase* db) {
    std::vector<UID> tables;
    for (const UID story : text::Stories(db)) {
        InterfacePtr<ITableModelList> list = InstantiateAs<ITableModelList>(db, story);
        for (int32 i = 0; list && i < list->GetModelCount(); ++i)
            tables.push_back(list->GetNthModelRef(i).GetUID());
    }
    return tables;
}

// One-line summary with the UIDs in hex. An unknown UID gives a "no table" line instead.
std::string DescribeTable(IDataBase* db, UID table) {
    InterfacePtr<ITableModel> model = InstantiateAs<ITableModel>(db, table);
    if (!model) return "no table " + textsupport::HexID(table.Get());
    return "table " + textsupport::HexID(table.Get()) + " story " +
           textsupport::HexID(model->GetStoryRef().GetUID().Get()) + " at " +
           std::to_string(model->GetAnchorPosition()) + " rows " + std::to_string(model->GetTotalRows()) +
           " columns " + std::to_string(model->GetTotalCols()) + " cells " +
           std::to_string(model->GetCellCount());
}

}  // namespace pagehost::table
