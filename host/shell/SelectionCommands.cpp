// pagehost commands of the selection: selecting page items of the front document, deselecting,
// and printing what is selected with the concrete suites that serve it.
#include <ostream>
#include <string>

#include "Documents.h"
#include "ISelectionManager.h"
#include "InterfacePtr.h"
#include "Selection.h"
#include "Shell.h"

namespace pagehost::shell {
namespace {

// Answers the session's selection manager and never null: with no selection it throws, so every
// command here fails with the same message instead of dereferencing null.
ISelectionManager* Active() {
    ISelectionManager* selection = selection::ActiveSelection();
    if (!selection) throw CommandError{"the session keeps no selection"};
    return selection;
}

void PrintSelection(Context& context) {
    context.out << "selection: " << selection::DescribeSelection() << "\n";
}

// args[0] is the word "items" and the IDs follow it. Every ID is checked before anything is
// selected, so one bad ID among several leaves the current selection as it was.
void SelectItems(const Args& args) {
    IDataBase* db = document::FrontDocument();
    if (!db) throw CommandError{"no document is open"};
    UIDList items(db);
    for (size_t i = 1; i < args.size(); ++i) {
        const UID uid(ParseID(args[i]));
        if (!selection::IsSelectablePageItem(db, uid))
            throw CommandError{args[i] + " is no page item of the front document that can be selected"};
        items.Append(uid);
    }
    Active()->SelectPageItems(items, ISelectionManager::kReplaceSelection);
}

constexpr const char* kUsage = "select items ID... | select none";

// `select items` needs at least one ID, so `select items` alone gets the usage message, as does
// `select none extra`. The selection is printed only after a form succeeded.
void Select(Context& context, const Args& args) {
    if (args.size() >= 2 && args[0] == "items") {
        SelectItems(args);
    } else if (args.size() == 1 && args[0] == "none") {
        Active()->DeselectAll();
    } else {
        throw CommandError{std::string("usage: ") + kUsage};
    }
    PrintSelection(context);
}

// Only the first word decides, so `select items` with no IDs still goes to Select and gets its
// usage message there.
bool IsSelectionWord(const Args& args) { return !args.empty() && (args[0] == "items" || args[0] == "none"); }

void SelectionCommand(Context& context, const Args& args) {
    if (!args.empty()) throw CommandError{"usage: selection"};
    // Called only for its check: with no selection this throws before anything is printed.
    Active();
    PrintSelection(context);
}

}  // namespace

// When a `select` command is already in the table, it is merged rather than replaced: usage and
// summary are joined, and the first word picks the form.
void RegisterSelectionCommands(CommandTable& table) {
    // Widgets are named by ID, so the words "items" and "none" tell the two forms apart.
    const Command* widgets = table.Find("select");
    if (!widgets) {
        table.Add({"select", kUsage,
                   "selects page items of the front document (replacing the selection), or nothing", Select});
    } else {
        Command both = *widgets;
        both.usage = std::string(kUsage) + " | " + widgets->usage;
        both.summary = "selects page items of the front document, or nothing; or " + widgets->summary;
        // The existing run is captured by value, so the wrapper never reads through `widgets` once
        // the table has changed.
        both.run = [widget = widgets->run](Context& context, const Args& args) {
            if (IsSelectionWord(args)) return Select(context, args);
            widget(context, args);
        };
        table.Add(both);
    }
    table.Add({"selection", "selection", "prints what is selected and the concrete suites that serve it",
               SelectionCommand});
}

}  // namespace pagehost::shell
