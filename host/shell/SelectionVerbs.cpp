// pagehost commands of the selection: selecting page items or text of the front document,
// deselecting, and printing what is selected with the concrete suites that serve it; the
// front document's tables.
#include <cstdlib>
#include <ostream>
#include <string>

#include "Documents.h"
#include "ISelectionManager.h"
#include "ITextModel.h"
#include "InterfacePtr.h"
#include "Selection.h"
#include "Shell.h"
#include "Tables.h"
#include "TextEdit.h"
#include "TextSupport.h"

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

int32 PositionArg(const std::string& text, const char* what) { return WholeWord(text, what, 0, 0x7FFFFFFF); }

// A story of the front document by its UID, as `story` prints it (a table cell's text too). The
// number `story` lists a story under is no UID: the refusal says which UID that story has.
UID StoryArg(IDataBase* db, const std::string& text) {
    const UID uid(ParseID(text));
    if (uid != kInvalidUID && db->IsValidUID(uid) &&
        InterfacePtr<ITextModel>(InstantiateAs<ITextModel>(db, uid, IID_ITEXTMODEL)))
        return uid;
    const std::vector<UID> stories = text::Stories(db);
    std::string hint;
    const uint32 number = uid.Get();
    if (number >= 1 && number <= stories.size())
        hint = ": story " + text + " is " + textsupport::HexID(stories[number - 1].Get());
    throw CommandError{text +
                       " is no story of the front document (STORY is a story's UID, as `story` prints it" +
                       hint + ")"};
}

// select text STORY START END, select caret STORY POS
void SelectText(const Args& args) {
    TellingWhatWasTyped("select", args, [&] {
        IDataBase* db = Front();
        const UID story = StoryArg(db, args[1]);
        InterfacePtr<ITextModel> model(InstantiateAs<ITextModel>(db, story, IID_ITEXTMODEL));
        const int32 length = model ? model->TotalLength() : 0;
        const bool caret = args[0] == "caret";
        const int32 start = WholeWord(args[2], caret ? "position" : "start", 0, length);
        const int32 end = caret ? start : WholeWord(args[3], "end", 0, length);
        if (end < start) throw CommandError{"the end of a text range lies before its start"};
        if (!Active()->SelectTextRange(UIDRef(db, story), RangeData(start, end)))
            throw CommandError{args[1] + " holds no text from " + std::to_string(start) + " to " +
                               std::to_string(end) + " in the front document"};
    });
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
    const int32 row = PositionArg(args[2], "row");
    const int32 col = PositionArg(args[3], "column");
    const int32 rows = PositionArg(args[4], "rows");
    const int32 cols = PositionArg(args[5], "columns");
    if (!Active()->SelectTableCells(UIDRef(db, table), GridArea(row, col, row + rows, col + cols)))
        throw CommandError{args[1] + " holds no cells from row " + args[2] + ", column " + args[3] +
                           " over " + args[4] + " x " + args[5] + " in the front document"};
}

// A form of `select` that takes `words` words after the verb (its own word included).
Command SelectForm(const char* form, const char* usage, const char* summary, size_t words,
                   void (*select)(const Args&)) {
    Command command{"select", usage, summary, nullptr, form};
    command.run = [usage, words, select, atLeast = words == kAnyCount](Context& context, const Args& args) {
        if (atLeast ? args.size() < 2 : args.size() != words)
            throw CommandError{std::string("usage: ") + usage};
        select(args);
        PrintSelection(context);
    };
    return command;
}

void SelectionCommand(Context& context, const Args& args) {
    if (!args.empty()) throw CommandError{"usage: selection"};
    Active();
    PrintSelection(context);
}

}  // namespace

void RegisterSelectionCommands(CommandTable& table) {
    // Widgets are named by ID, so these words never name one (`select WIDGET ...` is the user
    // interface's form).
    table.Add(SelectForm("items", "select items ID...",
                         "selects page items of the front document, replacing the selection", kAnyCount,
                         SelectItems));
    table.Add(SelectForm("text", "select text STORY START END",
                         "selects a range of a story's text (STORY its UID), replacing the selection", 4,
                         SelectText));
    table.Add(SelectForm("caret", "select caret STORY POS", "puts the text caret in a story (STORY its UID)",
                         3, SelectText));
    table.Add(SelectForm("cells", "select cells TABLE ROW COL ROWS COLS",
                         "selects cells of a table, replacing the selection", 6, SelectCells));
    table.Add(SelectForm("none", "select none", "deselects everything", 1,
                         [](const Args&) { Active()->DeselectAll(); }));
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
