#pragma once
// pagehost's own use of tables (fixtures, its commands, tests): making a table anchored in a
// story, listing the document's tables. Plug-ins use the table interfaces instead.
#include <cstdint>
#include <string>
#include <vector>

#include "database/IDataBase.h"
#include "table/TableAttrValue.h"
#include "table/TableTypes.h"
#include "text/TextIDs.h"
#include "types/WideString.h"

namespace pagehost::table {

/// The cells all tables of one document read from a file (a package, a fixture) may hold: each
/// cell is a story of the model, and a forged count must not make the open build millions.
constexpr std::int64_t kMaxTableCells = 50000;

/// A cell of a new table: where it is, what it spans, its text (without a final return; "\n" or
/// "\r" ends a paragraph), its cell style (kInvalidUID: none) and overrides.
struct CellSpec {
    GridAddress anchor;
    GridSpan span;
    WideString text;
    UID style;
    TableAttrSet overrides;
};

/// A new table: the story and position of its anchor, its rows' heights and columns' widths
/// (points), its table style and own attributes, and the cells that are not plain 1 x 1 empty
/// cells (every grid position no cell covers becomes one).
struct TableSpec {
    UID story;
    TextIndex position = 0;
    /// Insert an anchor character at `position`; else the story already holds one (U+FFFC) there.
    bool insertAnchor = true;
    std::vector<double> heights, widths;
    UID tableStyle;
    TableAttrSet own;
    std::vector<CellSpec> cells;
};

/// A building block (inside a command): makes the table model, its frame anchored in the story,
/// its cells and their stories. Answers the table model's UID, or kInvalidUID with `error` set
/// (cells overlapping or leaving the grid, sizes not above 0, no story or position).
UID MakeTable(IDataBase* db, const TableSpec& spec, std::string& error);
/// MakeTable as one undo step ("New Table").
UID ProcessNewTable(IDataBase* db, const TableSpec& spec, std::string& error);

/// The tables of `db`'s stories, story by story in story-list order, each story's in text order.
std::vector<UID> Tables(IDataBase* db);
/// One line for pagehost's `tables`: "table UID story STORY at POS rows R columns C cells N".
std::string DescribeTable(IDataBase* db, UID table);

}  // namespace pagehost::table
