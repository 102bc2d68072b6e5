// pagehost commands of the selection: selecting page items or text of the front document,
// deselecting, and printing what is selected with the concrete suites that serve it; the
// front document's tables.
#include <cstdlib>
#include <ostream>
#include <string>

#include "Documents.h"
#include "ISelectionManager.h"
#include "InterfacePtr.h"
#include "Selection.h"
#include "Shell.h"
#include "Tables.h"

namespace pagehost::shell {
namespace {

ISelectionManager* Active() {
    ISelectionManager* selection = selection::ActiveSelection();
    if (!selection) throw CommandError{"the session keeps no selection"};
    return selection;
}

void PrintSelection(Context& context) {
    context.out << "selection: " << selection::DescribeSelection() << "\n";
}

IDataBase* Front() {
    IDataBase* db = document::FrontDocument();
    if (!db) throw CommandError{"no document is open"};
    return db;
}

int32 PositionArg(const std::string& text) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < 0 || value > 0x7FFFFFFF)
        throw CommandError{"a text position is a whole number from 0: " + text};
    return static_cast<int32>(value);
}

// select text STORY START END, select caret STORY POS
void SelectText(const Args& args) {
    IDataBase* db = Front();
    const UID story(ParseID(args[1]));
    const int32 start = PositionArg(args[2]);
    const int32 end = args[0] == "caret" ? start : PositionArg(args[3]);
    if (end < start) throw CommandError{"the end of a text range lies before its start"};
    if (!Active()->SelectTextRange(UIDRef(db, story), RangeData(start, end)))
        throw CommandError{args[1] + " holds no text from " + std::to_string(start) + " to " +
                           std::to_string(end) + " in the front document"};
}

void SelectItems(const Args& args) {
    IDataBase* db = Front();
    UIDList items(db);
    for (size_t i = 1; i < args.size(); ++i) {
        const UID uid(ParseID(args[i]));
        if (!selection::IsSelectablePageItem(db, uid))
            throw CommandError{args[i] + " is no page item of the front document that can be selected"};
        items.Append(uid);
    }
    Active()->SelectPageItems(items, ISelectionManager::kReplaceSelection);
}

// select cells TABLE ROW COL ROWS COLS
void SelectCells(const Args& args) {
    IDataBase* db = Front();
    const UID table(ParseID(args[1]));
    const int32 row = PositionArg(args[2]), col = PositionArg(args[3]);
    const int32 rows = PositionArg(args[4]), cols = PositionArg(args[5]);
    if (!Active()->SelectTableCells(UIDRef(db, table), GridArea(row, col, row + rows, col + cols)))
        throw CommandError{args[1] + " holds no cells from row " + args[2] + ", column " + args[3] +
                           " over " + args[4] + " x " + args[5] + " in the front document"};
}

constexpr const char* kUsage =
    "select items ID... | select text STORY START END | select caret STORY POS | select cells TABLE ROW COL "
    "ROWS COLS | select none";

void Select(Context& context, const Args& args) {
    if (args.size() >= 2 && args[0] == "items") {
        SelectItems(args);
    } else if ((args.size() == 4 && args[0] == "text") || (args.size() == 3 && args[0] == "caret")) {
        SelectText(args);
    } else if (args.size() == 6 && args[0] == "cells") {
        SelectCells(args);
    } else if (args.size() == 1 && args[0] == "none") {
        Active()->DeselectAll();
    } else {
        throw CommandError{std::string("usage: ") + kUsage};
    }
    PrintSelection(context);
}

bool IsSelectionWord(const Args& args) {
    return !args.empty() && (args[0] == "items" || args[0] == "text" || args[0] == "caret" ||
                             args[0] == "cells" || args[0] == "none");
}

void SelectionCommand(Context& context, const Args& args) {
    if (!args.empty()) throw CommandError{"usage: selection"};
    Active();
    PrintSelection(context);
}

}  // namespace

void RegisterSelectionCommands(CommandTable& table) {
    // Widgets are named by ID, so the words "items", "text", "caret" and "none" tell the two
    // forms apart.
    const Command* widgets = table.Find("select");
    if (!widgets) {
        table.Add({"select", kUsage,
                   "selects page items of the front document (replacing the selection), or nothing", Select});
    } else {
        Command both = *widgets;
        both.usage = std::string(kUsage) + " | " + widgets->usage;
        both.summary = "selects page items of the front document, or nothing; or " + widgets->summary;
        both.run = [widget = widgets->run](Context& context, const Args& args) {
            if (IsSelectionWord(args)) return Select(context, args);
            widget(context, args);
        };
        table.Add(both);
    }
    table.Add({"selection", "selection", "prints what is selected and the concrete suites that serve it",
               SelectionCommand});
    table.Add({"tables", "tables",
               "lists the front document's tables: UID, story, anchor, rows, columns, cells",
               [](Context& context, const Args& args) {
                   if (!args.empty()) throw CommandError{"usage: tables"};
                   IDataBase* db = Front();
                   for (const UID uid : table::Tables(db))
                       context.out << table::DescribeTable(db, uid) << "\n";
               }});
}

}  // namespace pagehost::shell
