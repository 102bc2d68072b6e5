// pagehost commands of actions, menus and keyboard shortcuts: menu, context-menu, do, actions,
// shortcuts, sets, key, and hold (modifier keys held during the next command).
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ostream>
#include <sstream>

#include "ActionServices.h"
#include "DialogAnswers.h"
#include "IActionManager.h"
#include "IDialog.h"
#include "IShortcutManager.h"
#include "IShortcutSetList.h"
#include "IShortcutUtils.h"
#include "InterfacePtr.h"
#include "Shell.h"
#include "VirtualKey.h"
#include "WidgetTree.h"
#include "TextSupport.h"

namespace pagehost::shell {
namespace {

using action::ShownEntry;

std::string Position(double position) {
    // Uses the stream's default six significant digits, so 2.0 prints as 2 and 1.25 as 1.25.
    std::ostringstream text;
    text << position;
    return text.str();
}

const char* StateName(int16 state) {
    // The selected bit wins over the enabled bit, so a checked item shows as checked whether it is
    // enabled or not.
    if (state & kSelectedAction) return "checked";
    return (state & kEnabledAction) ? "enabled" : "disabled";
}

// "Kestrin Tools > Layers" -> {"Kestrin Tools", "Layers"}; an empty text gives no titles.
std::vector<std::string> SplitTitles(const std::string& text) {
    std::vector<std::string> titles;
    if (text.empty()) return titles;
    std::string::size_type start = 0;
    for (;;) {
        // Only the exact sequence space, '>', space separates titles. So A>B stays one title, and
        // "A > B > " gives A, B and an empty last title.
        const auto sep = text.find(" > ", start);
        titles.push_back(text.substr(start, sep == std::string::npos ? std::string::npos : sep - start));
        if (sep == std::string::npos) return titles;
        start = sep + 3;
    }
}

// Splits "WORDS... on WIDGET" into the words and the widget (one reference, or null).
InterfacePtr<IPMUnknown> TakeWidget(Args& args) {
    // This applies only when the second-to-last word is "on"; both words are then dropped from
    // args, which is why callers pass a copy.
    if (args.size() < 2 || args[args.size() - 2] != "on") return InterfacePtr<IPMUnknown>();
    const std::string name = args.back();
    args.resize(args.size() - 2);
    const auto& find = action::GetActionHooks().findWidget;
    // A missing findWidget hook and an unknown name both throw, so a widget named with on is never
    // null. Without an on clause, null is answered.
    InterfacePtr<IPMUnknown> widget(find ? find(name) : nullptr);
    if (!widget) throw CommandError{"no widget " + name};
    return widget;
}

void PrintEntries(std::ostream& out, const std::vector<ShownEntry>& entries, int depth) {
    // Indents two spaces per depth, and submenus recurse at depth + 1 under their own title line.
    const std::string indent(static_cast<size_t>(depth) * 2, ' ');
    for (const ShownEntry& e : entries) {
        switch (e.kind) {
            case ShownEntry::Kind::Separator:
                out << indent << "----\n";
                break;
            case ShownEntry::Kind::Submenu:
                out << indent << e.title << " >\n";
                PrintEntries(out, e.children, depth + 1);
                break;
            case ShownEntry::Kind::Item:
                // An item line shows the title, then its state in brackets, its position after @,
                // and its action ID after #.
                out << indent << e.title << " [" << StateName(e.state) << "] @" << Position(e.position)
                    << " #" << textsupport::HexID(e.action.Get()) << '\n';
                break;
        }
    }
}

void ShowTree(Context& context, const std::vector<std::string>& levels, IPMUnknown* widget) {
    std::vector<ShownEntry> entries;
    std::string error;
    // Any failure of ShowMenu becomes a CommandError carrying its message. An empty menu prints
    // only the notice.
    if (!action::ShowMenu(levels, widget, true, entries, error)) throw CommandError{error};
    if (entries.empty()) context.out << "the menu is empty\n";
    PrintEntries(context.out, entries, 0);
}

InterfacePtr<IActionManager> ActionManager() {
    InterfacePtr<IActionManager> manager(action::QueryActionManager());
    // Throwing here lets every caller use the manager without a null check.
    if (!manager) throw CommandError{"no action manager"};
    return manager;
}

std::string NameOf(IActionManager* manager, ActionID id) {
    return manager->GetTranslatedActionName(id).GetUTF8String();
}

// An action by ID, or by its menu path of titles. Answers its state too.
ActionID ResolveAction(const std::string& text, IPMUnknown* widget, int16& state) {
    InterfacePtr<IActionManager> manager = ActionManager();
    // Text that starts with a digit and holds no " > " is taken as an ID, such as 0x11B10A. A path
    // like "3 > Foo" goes to the menu search, but a single title starting with a digit does not.
    const bool looksLikeID = !text.empty() && std::isdigit(static_cast<unsigned char>(text[0])) &&
                             text.find(" > ") == std::string::npos;
    if (looksLikeID) {
        const ActionID id(ParseID(text));
        // An ID the manager does not know is refused here rather than passed on.
        if (!manager->IsValidAction(id)) throw CommandError{"no action " + textsupport::HexID(id.Get())};
        state = action::ActionState(id, widget);
        return id;
    }
    ActionID id;
    std::string error;
    // The menu search answers the state with the ID, so both branches fill state.
    if (!action::FindMenuItem(SplitTitles(text), widget, id, state, error)) throw CommandError{error};
    return id;
}

void Menu(Context& context, const Args& args) {
    if (args.size() > 1) throw CommandError{"expected one menu path, e.g. \"Kestrin Tools > Layers\""};
    std::vector<std::string> levels;
    std::string error;
    // With no argument, the title list is empty. FindMenu answers the levels that ShowTree then
    // prints.
    if (!action::FindMenu(SplitTitles(args.empty() ? std::string() : args[0]), nullptr, levels, error))
        throw CommandError{error};
    ShowTree(context, levels, nullptr);
}

void ContextMenu(Context& context, const Args& given) {
    // Takes a copy, since TakeWidget trims the on WIDGET words from its argument.
    Args args = given;
    InterfacePtr<IPMUnknown> widget = TakeWidget(args);
    if (args.size() != 1) throw CommandError{"expected a context menu's name"};
    // A panel's fly-out menu is named by a key; a person knows the panel by its title.
    IPMUnknown* panel = ui::FindPanel(args[0]);
    // A word that names no panel, or a panel without a fly-out menu name, is used directly as the
    // menu's name.
    const std::string flyOut = panel ? ui::PanelMenuName(panel) : std::string();
    if (!flyOut.empty()) {
        // The widget named with on, when given, is the one the menu opens on; otherwise the panel
        // itself is used.
        ShowTree(context, {flyOut}, widget ? widget.get() : panel);
        return;
    }
    ShowTree(context, {args[0]}, widget.get());
}

// The widget an action of panels' fly-out menus alone is run on when `do` names none: the shown
// panel whose menu holds it, as a person choosing it there would. Null for an action that a main
// menu holds too, or that no panel menu holds; refused when no panel or several shown panels
// could give it, as the action would not know what to act on.
InterfacePtr<IPMUnknown> PanelOfMenuAction(ActionID id) {
    const std::vector<std::string> menus = action::MenusHolding(id);
    // The answer is null when no menu holds the action or when "Main" is among its menus.
    if (menus.empty() || std::find(menus.begin(), menus.end(), "Main") != menus.end())
        return InterfacePtr<IPMUnknown>();
    std::vector<std::string> shown, hidden;
    IPMUnknown* found = nullptr;
    for (IPMUnknown* panel : ui::Panels()) {
        const std::string flyOut = ui::PanelMenuName(panel);
        // binary_search relies on MenusHolding answering a sorted list. Panels whose fly-out menu
        // does not hold the action are skipped, as are those DescribeWidget cannot describe.
        if (flyOut.empty() || !std::binary_search(menus.begin(), menus.end(), flyOut)) continue;
        ui::WidgetInfo info;
        if (!ui::DescribeWidget(panel, info)) continue;
        (info.visible ? shown : hidden).push_back(textsupport::Quoted(info.text));
        // found ends as the last shown panel, which is the only shown one once the checks below
        // pass.
        if (info.visible) found = panel;
    }
    const auto names = [](const std::vector<std::string>& list) {
        std::string text;
        for (const std::string& name : list) text += (text.empty() ? "" : ", ") + name;
        return text;
    };
    const std::string action = "action " + textsupport::HexID(id.Get());
    // Two or more shown panels are ambiguous. Hidden panels with none shown cannot receive the
    // action. With neither, found stays null and null is answered.
    if (shown.size() > 1)
        throw CommandError{action + " is in the menus of the panels " + names(shown) +
                           ", all shown: name a widget of one with on WIDGET"};
    if (shown.empty() && !hidden.empty())
        throw CommandError{action + " runs from the menu of a panel (" + names(hidden) +
                           "), and none is shown: show one, or name a widget with on WIDGET"};
    // The InterfacePtr takes over one reference, so one is added to the borrowed panel first, as
    // Do does for its panel.
    if (found) found->AddRef();
    return InterfacePtr<IPMUnknown>(found);
}

void Do(Context& context, const Args& given) {
    Args args = given;
    InterfacePtr<IPMUnknown> widget = TakeWidget(args);
    if (args.size() != 1) throw CommandError{"expected one action: an ID or a menu path of titles"};
    // An item of a panel's fly-out menu, named from the panel's title: its component gets the
    // panel widget, as when a person chooses it from the panel.
    std::string path = args[0];
    // For example, "Swatches > Delete", where Swatches is a panel title, becomes the fly-out's
    // menu name followed by " > Delete", because substr(cut) keeps the separator.
    const size_t cut = path.find(" > ");
    IPMUnknown* panel = cut == std::string::npos ? nullptr : ui::FindPanel(path.substr(0, cut));
    const std::string flyOut = panel ? ui::PanelMenuName(panel) : std::string();
    if (!flyOut.empty()) {
        path = flyOut + path.substr(cut);
        // A widget named with on keeps priority over the panel.
        if (!widget) {
            panel->AddRef();
            widget.reset(panel);
        }
    }
    // ResolveAction overwrites this or throws, so the disabled default is never tested as such.
    int16 state = kDisabled_Unselected;
    const ActionID id = ResolveAction(path, widget.get(), state);
    if (!widget) {
        // This runs only when neither on WIDGET nor a panel title gave a widget. The state is read
        // again for the chosen panel, since ActionState takes the widget into account.
        widget = PanelOfMenuAction(id);
        if (widget) state = action::ActionState(id, widget.get());
    }
    if (!(state & kEnabledAction))
        throw CommandError{"action " + textsupport::HexID(id.Get()) + " is disabled"};
    const auto& activeContext = action::GetActionHooks().activeContext;
    InterfacePtr<IActionManager> manager = ActionManager();
    // Clearing any earlier refusal first means the text read after PerformAction belongs to this
    // action alone. The front dialog is noted so a dialog the action opens can be told apart.
    ui::TakeRefusedDialogOpen();
    IPMUnknown* frontBefore = ui::FrontDialog();
    // Without an activeContext hook, the action is performed with a null context.
    manager->PerformAction(activeContext ? activeContext() : nullptr, id, kInvalidMousePoint, widget.get());
    const std::string refused = ui::TakeRefusedDialogOpen();
    if (!refused.empty()) throw CommandError{refused};
    // Every modal dialog alike: what the action did is told once the dialog it opened closed.
    ui::RunDialogLeftOpen(frontBefore);
    context.out << "done: " << textsupport::Printable(NameOf(manager, id)) << '\n';
}

void Actions(Context& context, const Args& args) {
    if (args.size() > 1) throw CommandError{"expected at most one filter"};
    const std::string filter = args.empty() ? std::string() : textsupport::AsciiLower(args[0]);
    InterfacePtr<IActionManager> manager = ActionManager();
    for (int32 n = 0; n < manager->GetNumActions(); ++n) {
        const ActionID id = manager->GetNthAction(n);
        const std::string area = manager->GetTranslatedActionArea(id).GetUTF8String();
        const std::string name = NameOf(manager, id);
        // The role its plug-in gives it tells the action from others of the same title (a slot's
        // apply and assign actions share "Swatch 05").
        const std::string role = action::ActionRole(id);
        const std::string roleText = role.empty() ? std::string() : " (" + textsupport::Printable(role) + ")";
        // The filter matches as a substring of the lowercased area, name and role text, or as the
        // exact lowercased HexID. So "0x11b10a" finds that one ID, while "tools" finds every
        // action whose text holds it.
        if (!filter.empty() &&
            textsupport::AsciiLower(area + ": " + name + roleText).find(filter) == std::string::npos &&
            textsupport::AsciiLower(textsupport::HexID(id.Get())) != filter)
            continue;
        // Each line shows the ID, the quoted area and name, the role, the component boss ID, the
        // enabling and the editable flag.
        context.out << textsupport::HexID(id.Get()) << ' ' << textsupport::Quoted(area) << ' '
                    << textsupport::Quoted(name) << roleText
                    << " component=" << textsupport::HexID(manager->GetActionComponentBoss(id).Get())
                    << " enabling=" << textsupport::HexID(manager->GetActionEnabling(id))
                    << (manager->IsUserEditable(id) ? " editable" : "") << '\n';
    }
}

void Shortcuts(Context& context, const Args& args) {
    if (args.size() > 1) throw CommandError{"expected at most one action"};
    InterfacePtr<IActionManager> manager = ActionManager();
    InterfacePtr<IShortcutManager> shortcuts(action::QueryShortcutManager());
    InterfacePtr<IShortcutUtils> utils(action::QueryShortcutUtils());
    if (!shortcuts || !utils) throw CommandError{"no shortcut manager"};
    std::vector<ActionID> ids;
    if (!args.empty()) {
        int16 state = 0;
        // A named action is resolved with no widget and its state is discarded; without a name,
        // every action is scanned.
        ids.push_back(ResolveAction(args[0], nullptr, state));
    } else {
        for (int32 n = 0; n < manager->GetNumActions(); ++n) ids.push_back(manager->GetNthAction(n));
    }
    bool any = false;
    for (const ActionID id : ids) {
        for (int32 n = 0; n < shortcuts->GetNumShortcutsForAction(id); ++n) {
            PMString shortcutContext;
            VirtualKey key;
            int32 modifiers = 0;
            // A shortcut the manager cannot answer is skipped without a message.
            if (!shortcuts->GetNthShortcutForAction(id, n, &shortcutContext, &key, &modifiers)) continue;
            context.out << utils->GetShortcutString(key, modifiers, kTrue, shortcutContext).GetUTF8String()
                        << " -> " << textsupport::HexID(id.Get()) << ' '
                        << textsupport::Quoted(NameOf(manager, id)) << '\n';
            any = true;
        }
    }
    // The message depends on whether an action was named, so an action without shortcuts is not
    // reported as an empty set.
    if (!any)
        context.out << (args.empty() ? "no shortcuts in the current set\n"
                                     : "no shortcuts for this action\n");
}

void Sets(Context& context, const Args& args) {
    if (!args.empty()) throw CommandError{"sets takes no arguments"};
    InterfacePtr<IShortcutSetList> sets(action::QueryShortcutSetList());
    if (!sets) throw CommandError{"no shortcut sets"};
    const std::string current = sets->GetCurrentSetName().GetUTF8String();
    const int32 currentKind = sets->GetCurrentSetKind();
    // Built-in sets are listed before user sets.
    for (const int32 kind : {kBuiltInShortcutSet, kUserShortcutSet}) {
        for (int32 n = 0; n < sets->GetNumSets(kind); ++n) {
            const std::string name = sets->GetNthSetName(kind, n).GetUTF8String();
            context.out << (kind == kBuiltInShortcutSet ? "built-in " : "user ") << textsupport::Quoted(name)
                        << (kind == currentKind && name == current ? " current" : "") << '\n';
        }
    }
    for (const std::string& problem : action::Problems()) {
        // rfind at 0 tests the prefix, and 13 is the length of "shortcut set ", so only the rest
        // is printed.
        if (problem.rfind("shortcut set ", 0) == 0)
            context.out << "skipped " << textsupport::Printable(problem.substr(13)) << '\n';
    }
}

void Key(Context& context, const Args& args) {
    if (args.size() != 1) throw CommandError{"expected one key combination, e.g. Ctrl+Shift+K"};
    InterfacePtr<IShortcutManager> shortcuts(action::QueryShortcutManager());
    InterfacePtr<IShortcutUtils> utils(action::QueryShortcutUtils());
    if (!shortcuts || !utils) throw CommandError{"no shortcut manager"};
    VirtualKey key;
    int32 modifiers = 0;
    if (!utils->ParseShortcutString(PMString(args[0]), &key, &modifiers))
        throw CommandError{"not a key combination: " + args[0]};
    InterfacePtr<IActionManager> manager = ActionManager();
    bool any = false;
    // Each shortcut context is asked about the same key and modifiers, so one combination can list
    // several actions.
    for (int32 n = 0; n < shortcuts->GetNumContexts(); ++n) {
        const PMString shortcutContext = shortcuts->GetNthContextName(n);
        const ActionID id = shortcuts->GetActionFromShortcut(shortcutContext, key, modifiers);
        if (!id.IsValid()) continue;
        any = true;
        context.out << shortcutContext.GetUTF8String() << ": " << textsupport::HexID(id.Get()) << ' '
                    << textsupport::Quoted(NameOf(manager, id)) << '\n';
    }
    // The combination is printed back in the utils' own spelling rather than as typed.
    if (!any)
        context.out << utils->GetShortcutString(key, modifiers).GetUTF8String() << " triggers nothing\n";
}

void Hold(Context& context, const Args& args) {
    if (args.empty()) throw CommandError{"expected modifier keys (Ctrl, Alt, Shift) or none"};
    int32 modifiers = kNoModifiers;
    for (const std::string& word : args) {
        // Words are lowercased and split at '+', so Ctrl+Shift and "ctrl shift" both give
        // kCommandModifier and kShiftModifier. "none" adds nothing, and an empty piece, as in
        // ctrl++alt, throws.
        std::string rest = textsupport::AsciiLower(word);
        for (std::string::size_type plus; !rest.empty();
             rest = plus == std::string::npos ? "" : rest.substr(plus + 1)) {
            plus = rest.find('+');
            const std::string name = rest.substr(0, plus);
            if (name == "ctrl")
                modifiers |= kCommandModifier;
            else if (name == "alt")
                modifiers |= kOptionModifier;
            else if (name == "shift")
                modifiers |= kShiftModifier;
            else if (name != "none")
                throw CommandError{"not a modifier key: " + name};
        }
    }
    // A later hold replaces the held keys and restarts the count at 2 instead of adding to them.
    action::SetHeldModifierKeys(modifiers);
    context.holdCommands = 2;  // this command and the next
    std::string held;
    for (const auto& [key, name] : {std::pair<int32, const char*>{kCommandModifier, "Ctrl"},
                                    {kOptionModifier, "Alt"},
                                    {kShiftModifier, "Shift"}}) {
        // Names are listed in the fixed order Ctrl, Alt, Shift, whatever order they were typed in.
        if (modifiers & key) held += (held.empty() ? "" : "+") + std::string(name);
    }
    context.out << (held.empty() ? std::string("holding no keys")
                                 : "holding " + held + " through the next command")
                << '\n';
}

}  // namespace

void RegisterActionCommands(CommandTable& table) {
    // Held keys last for the command that holds them and the next one.
    table.AddAfterCommandHook([](Context& context) {
        // This hook runs after each command. The hold command drops the count from 2 to 1 and the
        // next command drops it to 0, which releases the keys. At 0 nothing is done, so the count
        // never goes below zero.
        if (context.holdCommands > 0 && --context.holdCommands == 0)
            action::SetHeldModifierKeys(kNoModifiers);
    });
    // Each entry gives the command's name, usage line, help text and handler.
    table.Add({"menu", "menu [PATH]",
               "shows a menu (\"Kestrin Tools > Layers\"; the menu bar without PATH) with states", Menu});
    table.Add({"context-menu", "context-menu NAME [on WIDGET]",
               "shows a context or panel menu, opened on WIDGET", ContextMenu});
    table.Add({"do", "do ACTION [on WIDGET]",
               "performs an action, by ID or by menu path of titles (do \"Edit > Sorlins...\", do 0x11B10A)",
               Do});
    table.Add({"actions", "actions [FILTER]",
               "lists the actions: ID, area, name, role, component, enabling, editable", Actions});
    table.Add({"shortcuts", "shortcuts [ACTION]", "lists the shortcuts of the current set (of one action)",
               Shortcuts});
    table.Add({"sets", "sets", "lists the shortcut sets, the current one marked", Sets});
    table.Add({"key", "key COMBINATION", "shows what a key combination triggers in each context", Key});
    table.Add({"hold", "hold KEYS", "holds modifier keys (Ctrl, Alt, Shift) during the next command", Hold});
}

}  // namespace pagehost::shell
