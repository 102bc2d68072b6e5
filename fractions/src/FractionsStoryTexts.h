#pragma once
// The text a person counts as a document's: its stories and the text of the cells of their
// tables (each cell's text is a story of its own, outside the document's story list). The
// document checker and the spacing controls compile this file in from here as well.
#include <functional>

#include "IDs.h"
#include "TextIDs.h"
#include "TableTypes.h"
#include "UIDList.h"
#include "UIDRef.h"

class IDataBase;
class ITableModel;

namespace FractionsStoryTexts {

/// Called with the text story of a cell, where the cell's text starts in it and its length
/// (its final return not counted); false ends the walk.
using CellVisitor = std::function<bool(const UIDRef& story, TextIndex start, int32 span)>;

/// Visits the cells of `model` that touch `area`, in the host's cell order; false when the
/// visitor ended the walk.
bool VisitCells(const ITableModel* model, const GridArea& area, const CellVisitor& visit);

/// Appends to `stories` (on `db`) the text stories of the cells of every table anchored in
/// `story`, in anchor order and cell order, each cell's own tables' cells after it.
void AppendCellStories(IDataBase* db, UID story, UIDList& stories);

/// The document `db`'s stories in the order of its story list, each followed by its tables'
/// cell stories (AppendCellStories); empty for a database without a story list.
UIDList DocumentStories(IDataBase* db);

}  // namespace FractionsStoryTexts
