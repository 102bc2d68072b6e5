// Tables of a package's stories: the grid of rows and columns with their sizes, cells named
// "column:row" with their spans, text, cell styles and overrides, and the table's style and own
// formatting. A malformed grid is mended where the table can still be made (cells outside it or
// over another cell left out, spans cut) and each mend reported; nothing is written outside the
// grid.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "idml/IdmlStoryText.h"
#include "idml/IdmlTableAttributes.h"
#include "idml/IdmlValues.h"
#include "layout/Layout.h"
#include "object/InterfacePtr.h"
#include "table/ITableParts.h"
#include "table/Tables.h"
#include "tablestyle/TableStyleEdit.h"
#include "text/IStyleGroupManager.h"

namespace pagehost::idml {
namespace {

// Sizes for rows and columns the package gives none (or none above 0).
constexpr double kDefaultRowHeight = 18;
constexpr double kDefaultColumnWidth = 72;

// A count the package writes ("3"); -1 when absent or no whole number from 0 on.
int64_t Count(const IdmlNode& node, const char* name) {
    double value = 0;
    const std::string* text = node.Find(name);
    if (!text || !ParseNumber(*text, value) || value < 0 || value > 1e12 ||
        value != static_cast<double>(static_cast<int64_t>(value)))
        return -1;
    return static_cast<int64_t>(value);
}

// How many rows or columns the grid has: its `element` children, or without them `count`.
int64_t GridCount(const IdmlNode& table, const char* element, int64_t count) {
    const int64_t children = std::count_if(table.children.begin(), table.children.end(),
                                           [&](const IdmlNode& child) { return child.name == element; });
    return children > 0 ? children : count;
}

// The sizes of `count` rows or columns: each `element` child's first size above 0 among
// `names`, `fallback` where it has none (or there are no such children).
std::vector<double> Sizes(const IdmlNode& table, const char* element,
                          std::initializer_list<const char*> names, int64_t count, double fallback) {
    std::vector<double> sizes;
    for (const IdmlNode& child : table.children) {
        if (child.name != element) continue;
        double size = fallback;
        for (const char* name : names) {
            double value = 0;
            const std::string* text = child.Find(name);
            if (text && ParseNumber(*text, value) && value > 0) {
                size = value;
                break;
            }
        }
        sizes.push_back(size);
    }
    sizes.resize(static_cast<size_t>(count), fallback);
    return sizes;
}

// The style a table or cell applies; the package's root styles ("[No table style]", "[None]")
// and styles it does not define mean none.
UID AppliedStyle(IdmlContext& context, const IdmlNode& node, const char* attribute,
                 tablestyle::StyleKind kind) {
    const SelfMap& map = kind == tablestyle::StyleKind::kTable ? context.tableStyles : context.cellStyles;
    const auto found = map.find(node.Get(attribute));
    if (found == map.end()) return kInvalidUID;
    InterfacePtr<IStyleGroupManager> manager(tablestyle::QueryStyleManager(context.db, kind));
    return manager && found->second == manager->GetRootStyleUID() ? kInvalidUID : found->second;
}

// A cell's `Name`, "column:row".
bool CellAddress(const IdmlNode& cell, GridAddress& at) {
    const std::string name = cell.Get("Name");
    const size_t colon = name.find(':');
    if (colon == std::string::npos) return false;
    double col = 0, row = 0;
    if (!ParseNumber(name.substr(0, colon), col) || !ParseNumber(name.substr(colon + 1), row)) return false;
    if (col < 0 || row < 0 || col > table::kMaxTableCells || row > table::kMaxTableCells ||
        col != static_cast<int32>(col) || row != static_cast<int32>(row))
        return false;
    at = GridAddress(static_cast<int32>(row), static_cast<int32>(col));
    return true;
}

// Which cell covers each grid position, as the cells are placed.
class Occupancy {
public:
    Occupancy(int32 rows, int32 cols)
        : rows_(rows), cols_(cols), taken_(static_cast<size_t>(rows) * static_cast<size_t>(cols), false) {}

    bool Inside(const GridAddress& at) const { return at.row < rows_ && at.col < cols_; }
    bool Taken(int32 row, int32 col) const {
        return taken_[static_cast<size_t>(row) * static_cast<size_t>(cols_) + static_cast<size_t>(col)];
    }

    // The largest span from `at` (free itself) up to `wanted` that stays inside the grid and
    // covers no placed cell: the first row's free run, then as many rows as are free across it.
    GridSpan Fit(const GridAddress& at, int64_t wantedRows, int64_t wantedCols) const {
        const int32 maxCols = static_cast<int32>(std::clamp<int64_t>(wantedCols, 1, cols_ - at.col));
        const int32 maxRows = static_cast<int32>(std::clamp<int64_t>(wantedRows, 1, rows_ - at.row));
        int32 width = 1;
        while (width < maxCols && !Taken(at.row, at.col + width)) ++width;
        int32 height = 1;
        for (; height < maxRows; ++height) {
            bool free = true;
            for (int32 c = at.col; c < at.col + width && free; ++c) free = !Taken(at.row + height, c);
            if (!free) break;
        }
        return GridSpan(height, width);
    }

    void Place(const GridAddress& at, const GridSpan& span) {
        for (int32 r = at.row; r < at.row + span.rows; ++r)
            for (int32 c = at.col; c < at.col + span.cols; ++c)
                taken_[static_cast<size_t>(r) * static_cast<size_t>(cols_) + static_cast<size_t>(c)] = true;
    }

private:
    int32 rows_, cols_;
    std::vector<bool> taken_;
};

int64_t Span(const IdmlNode& cell, const char* name) {
    const int64_t span = Count(cell, name);
    return span < 1 ? 1 : span;
}

}  // namespace

std::shared_ptr<IdmlTablePlan> PlanIdmlTable(IdmlContext& context, const IdmlNode& node) {
    const int64_t header = std::max<int64_t>(Count(node, "HeaderRowCount"), 0);
    const int64_t footer = std::max<int64_t>(Count(node, "FooterRowCount"), 0);
    const int64_t body = std::max<int64_t>(Count(node, "BodyRowCount"), 0);
    const int64_t rows = GridCount(node, "Row", header + body + footer);
    const int64_t cols = GridCount(node, "Column", Count(node, "ColumnCount"));
    if (rows < 1 || cols < 1) {
        context.NotRepresented("table without rows or columns left out",
                               "tables without rows or columns left out");
        return nullptr;
    }
    if (rows > table::kMaxTableCells || cols > table::kMaxTableCells ||
        context.tableCells + rows * cols > table::kMaxTableCells) {
        context.NotRepresented("table past the 50000 cells a package's tables may hold left out",
                               "tables past the 50000 cells a package's tables may hold left out");
        return nullptr;
    }
    context.tableCells += rows * cols;
    auto plan = std::make_shared<IdmlTablePlan>();
    table::TableSpec& spec = plan->spec;
    spec.heights = Sizes(node, "Row", {"SingleRowHeight", "MinimumHeight"}, rows, kDefaultRowHeight);
    spec.widths = Sizes(node, "Column", {"SingleColumnWidth"}, cols, kDefaultColumnWidth);
    // The model has no header or footer rows: they stay where they are, as body rows.
    context.NotRepresented("header or footer row opened as a body row",
                           "header and footer rows opened as body rows",
                           static_cast<int>(std::min(header + footer, rows)));
    spec.tableStyle = AppliedStyle(context, node, "AppliedTableStyle", tablestyle::StyleKind::kTable);
    spec.own = ReadTableAttributes(context, node, IdmlTableScope::kTable);

    Occupancy grid(static_cast<int32>(rows), static_cast<int32>(cols));
    spec.cells.reserve(
        static_cast<size_t>(std::count_if(node.children.begin(), node.children.end(),
                                          [](const IdmlNode& child) { return child.name == "Cell"; })));
    for (const IdmlNode& child : node.children) {
        if (child.name != "Cell") continue;
        GridAddress at;
        if (!CellAddress(child, at) || !grid.Inside(at) || grid.Taken(at.row, at.col)) {
            context.NotRepresented("table cell outside its grid or over another cell left out",
                                   "table cells outside their grids or over other cells left out");
            continue;
        }
        const int64_t wantedRows = Span(child, "RowSpan");
        const int64_t wantedCols = Span(child, "ColumnSpan");
        const GridSpan span = grid.Fit(at, wantedRows, wantedCols);
        if (span.rows != wantedRows || span.cols != wantedCols)
            context.NotRepresented("table cell span cut at the grid's edge or another cell",
                                   "table cell spans cut at the grid's edge or other cells");
        grid.Place(at, span);
        const UID style = AppliedStyle(context, child, "AppliedCellStyle", tablestyle::StyleKind::kCell);
        table::TableAttrSet overrides = ReadTableAttributes(context, child, IdmlTableScope::kCell);
        IdmlStoryText text;
        text.inCell = true;
        GatherIdmlText(context, child, text);
        spec.cells.push_back(
            table::CellSpec{at, span, WideString(std::move(text.text)), style, std::move(overrides)});
        // A cell of plain text takes nothing once its story is made.
        if (!text.paragraphs.empty() || !text.characters.empty() || !text.anchors.empty())
            plan->finish.push_back(IdmlCellFinish{at, std::move(text)});
    }
    return plan;
}

bool MakeIdmlTable(IdmlContext& context, const std::string& part, IdmlTablePlan& plan, UID story,
                   int32 position) {
    IDataBase* db = context.db;
    plan.spec.story = story;
    plan.spec.position = position;
    plan.spec.insertAnchor = false;  // the story's text holds the anchor character
    std::string error;
    const UID model = table::ProcessNewTable(db, plan.spec, error);
    // The cells' characters are the cells' stories' now.
    plan.spec = table::TableSpec();
    if (model == kInvalidUID) {
        context.error = part + ": " + error;
        return false;
    }
    InterfacePtr<ITableTextContainer> texts = InstantiateAs<ITableTextContainer>(db, model);
    if (!texts) {
        context.error = part + ": the table keeps no cell text";
        return false;
    }
    for (IdmlCellFinish& c : plan.finish) {
        if (!FinishIdmlStory(context, part, texts->GetTextModelRef(c.anchor).GetUID(), c.text)) return false;
        c.text = IdmlStoryText();
    }
    plan.finish.clear();
    return true;
}

}  // namespace pagehost::idml
