// pagehost commands of the user interface: print the front dialog or a panel as a widget tree,
// drive widgets as a person would (set, click, check, select, type, ok, cancel), show and hide
// panels, and open the Preferences dialog.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <ostream>

#include "DialogAnswers.h"
#include "Documents.h"
#include "IHierarchy.h"
#include "IPageList.h"
#include "ISpread.h"
#include "IStyleGroupHierarchy.h"
#include "IStyleInfo.h"
#include "IWaxStrand.h"
#include "Layout.h"
#include "LayoutIDs.h"
#include "TextEdit.h"
#include "HostPanels.h"
#include "IControlView.h"
#include "IDialog.h"
#include "IDropDownListController.h"
#include "IListBoxController.h"
#include "IStringListControlData.h"
#include "TextSupport.h"
#include "UIIDs.h"
#include "InterfacePtr.h"
#include "Shell.h"
#include "WidgetTree.h"

namespace pagehost::shell {
namespace {

// A page as the row notes name it: "page N" (N what PAGE arguments take), with the name its
// section gives it when that differs; a master's page by its master, `master "A-Master"`.
std::string PageName(IDataBase* db, UID page) {
    InterfacePtr<IPageList> pages = InstantiateAs<IPageList>(db, db->GetRootUID());
    const int32 index = pages ? pages->GetPageIndex(page) : -1;
    if (index < 0) {
        // The page lies in its spread's pages layer.
        UID spread = page;
        for (int up = 0; up < 3 && spread != kInvalidUID && db->GetClass(spread) != kMasterSpreadBoss; ++up) {
            InterfacePtr<IHierarchy> h = InstantiateAs<IHierarchy>(db, spread);
            spread = h ? h->GetParentUID() : kInvalidUID;
        }
        if (spread == kInvalidUID || db->GetClass(spread) != kMasterSpreadBoss)
            return "page " + textsupport::HexID(page.Get());
        return "master " + textsupport::Quoted(layout::MasterName(db, spread).GetUTF8String());
    }
    const std::string number = std::to_string(index + 1);
    const std::string name = pages->GetPageString(page, kTrue).GetUTF8String();
    return "page " + number + (name.empty() || name == number ? "" : " " + textsupport::Quoted(name));
}

// Where an object lies: its page, or the pasteboard when it touches none.
std::string PlaceOf(IDataBase* db, UID object) {
    const UID page = layout::OwnerPage(db, object);
    return page == kInvalidUID ? "pasteboard" : PageName(db, page);
}

// What a panel row stands for, as every listing prints it after the row: the page and the item
// ("page 2, item 0x2C"; "pasteboard, item 0x31"), the page and the story of a text position
// ("page 1, story 1 at 44"; "overset text, story 2 at 60"), a page ("page 3"), a style
// ("paragraph style \"Body\""). A target in a document behind the front one names its document
// first; one in a document closed since says so.
std::string RowTarget(const UIDRef& target, int position) {
    IDataBase* db = target.GetDataBase();
    const auto& open = document::OpenDocuments();
    if (std::find(open.begin(), open.end(), db) == open.end()) return "in a closed document";
    const std::string document = db == document::FrontDocument()
                                     ? std::string()
                                     : "document " + std::to_string(document::DocumentNumber(db)) + ", ";
    const UID uid = target.GetUID();
    if (!db->IsValidUID(uid)) return document + "object " + textsupport::HexID(uid.Get()) + ", deleted";
    const ClassID kind = db->GetClass(uid);
    if (kind == kTextStoryBoss) {
        const std::vector<UID> stories = text::Stories(db);
        const auto at = std::find(stories.begin(), stories.end(), uid);
        const std::string story = at == stories.end() ? "story " + textsupport::HexID(uid.Get())
                                                      : "story " + std::to_string(at - stories.begin() + 1);
        if (position < 0) return document + story;
        InterfacePtr<IWaxStrand> wax = InstantiateAs<IWaxStrand>(db, uid);
        WaxLineInfo line;
        const bool placed = wax && wax->FindLine(position, &line) >= 0 && line.frame != kInvalidUID;
        return document + (placed ? PlaceOf(db, line.frame) : std::string("overset text")) + ", " + story +
               " at " + std::to_string(position);
    }
    if (kind == kPageBoss) return document + PageName(db, uid);
    if (kind == kSpreadBoss || kind == kMasterSpreadBoss) {
        InterfacePtr<ISpread> spread = InstantiateAs<ISpread>(db, uid);
        return document + (spread && spread->GetNumPages() > 0 ? PageName(db, spread->GetNthPageUID(0))
                                                               : "spread " + textsupport::HexID(uid.Get()));
    }
    if (InterfacePtr<IStyleInfo> style = InstantiateAs<IStyleInfo>(db, uid)) {
        InterfacePtr<IStyleGroupHierarchy> shown =
            InstantiateAs<IStyleGroupHierarchy>(db, uid, IID_ISTYLEHIERARCHY);
        const IStyleInfo::StyleType type = style->GetStyleType();
        const char* what = type == IStyleInfo::kParagraphStyle   ? "paragraph style "
                           : type == IStyleInfo::kCharacterStyle ? "character style "
                                                                 : "style ";
        return document + what +
               textsupport::Quoted((shown ? shown->GetName(kTrue) : style->GetName()).GetUTF8String());
    }
    if (InterfacePtr<IHierarchy> item = InstantiateAs<IHierarchy>(db, uid))
        return document + PlaceOf(db, uid) + ", item " + textsupport::HexID(uid.Get());
    return document + "object " + textsupport::HexID(uid.Get());
}

IPMUnknown* PanelNamed(const std::string& name) {
    IPMUnknown* panel = ui::FindPanel(name);
    if (!panel) throw CommandError{"no panel named " + name};
    return panel;
}

// A panel a command acts in as a person would: a hidden one is out of a person's reach, so the
// command says so instead of acting unseen.
IPMUnknown* ShownPanelNamed(const std::string& name) {
    IPMUnknown* panel = PanelNamed(name);
    InterfacePtr<IControlView> view(panel, IID_ICONTROLVIEW);
    if (view && !view->IsVisible())
        throw CommandError{"panel " + name + " is hidden (panel show " + name + " shows it)"};
    return panel;
}

// The widget tree a command works on: the named panel after `in`, else the front dialog, else
// the shown panels one after the other.
struct Target {
    std::vector<IPMUnknown*> roots;
    std::string what;
};

Target TargetOf(const Args& args, size_t& count) {
    count = args.size();
    if (count >= 2 && args[count - 2] == "in") {
        IPMUnknown* panel = ShownPanelNamed(args[count - 1]);
        count -= 2;
        return {{panel}, "panel " + args[count + 1]};
    }
    if (IPMUnknown* dialog = ui::FrontDialog()) return {{dialog}, "the front dialog"};
    Target target{{}, "any dialog or shown panel"};
    for (IPMUnknown* panel : ui::Panels()) {
        InterfacePtr<IControlView> view(panel, IID_ICONTROLVIEW);
        if (view && view->IsVisible()) target.roots.push_back(panel);
    }
    return target;
}

IPMUnknown* WidgetOf(const Target& target, const std::string& name) {
    for (IPMUnknown* root : target.roots) {
        std::string error;
        if (IPMUnknown* widget = ui::FindWidgetByName(root, name, error)) return widget;
        if (!error.empty()) throw CommandError{error};
    }
    throw CommandError{"no widget " + name + " in " + target.what};
}

// The widget a row's name stands for where a command wants one that takes `what` (a check box
// of the row for `check`): the widget itself when it takes it, else the first one in it that does.
IPMUnknown* TakingWidget(IPMUnknown* widget, const std::function<bool(const ui::WidgetInfo&)>& takes) {
    IPMUnknown* found = nullptr;
    ui::WalkWidgetTree(widget, [&](const ui::WidgetInfo& info) {
        if (!found && takes(info)) found = info.boss;
        return !found;
    });
    return found ? found : widget;
}

// A row of a list or tree view named by the text it shows (or its number), within that one list.
IPMUnknown* RowOf(const Target& target, const std::string& list, const std::string& name) {
    std::string error;
    IPMUnknown* row = ui::FindRow(WidgetOf(target, list), name, error);
    if (!row) throw CommandError{error};
    return row;
}

void Check(bool ok, const std::string& error) {
    if (!ok) throw CommandError{error};
}

void PrintDialog(Context& context, const Args& args) {
    const bool layout = args.size() == 1 && args[0] == "layout";
    if (!args.empty() && !layout) throw CommandError{"usage: dialog [layout]"};
    IPMUnknown* dialog = ui::FrontDialog();
    if (!dialog) throw CommandError{"no dialog is open"};
    if (layout)
        ui::PrintWidgetLayout(dialog, context.out);
    else
        ui::PrintWidgetTree(dialog, context.out);
}

// Takes the mouse away from every widget of the front dialog and the panels.
void ClearRollover() {
    std::vector<IPMUnknown*> roots = ui::Panels();
    if (IPMUnknown* dialog = ui::FrontDialog()) roots.push_back(dialog);
    for (IPMUnknown* root : roots) {
        ui::WalkWidgetTree(root, [](const ui::WidgetInfo& info) {
            InterfacePtr<IControlView> view(info.boss, IID_ICONTROLVIEW);
            if (view && view->IsRolledOver()) {
                view->SetRolledOver(kFalse);
                view->Invalidate();
            }
            return true;
        });
    }
}

// hover WIDGET [in PANEL] | hover none: the mouse rests over one widget (or none), so that
// `draw` and `render` show its rollover drawing.
void HoverCommand(Context& context, const Args& args) {
    if (args.size() == 1 && args[0] == "none") {
        ClearRollover();
        context.out << "hovering: none\n";
        return;
    }
    size_t count = 0;
    const Target target = TargetOf(args, count);
    if (count != 1) throw CommandError{"usage: hover WIDGET [in PANEL] | hover none"};
    IPMUnknown* widget = WidgetOf(target, args[0]);
    ClearRollover();
    InterfacePtr<IControlView> view(widget, IID_ICONTROLVIEW);
    view->SetRolledOver(kTrue);
    view->Invalidate();
    ui::WidgetInfo info;
    if (ui::DescribeWidget(widget, info)) context.out << "hovering: " << ui::WidgetLine(info) << '\n';
}

std::string Points(const PMReal& value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value.GetValue()));
    return buffer;
}

void Panel(Context& context, const Args& args) {
    if (args.size() == 2 && (args[0] == "show" || args[0] == "hide")) {
        InterfacePtr<IControlView> view(PanelNamed(args[1]), IID_ICONTROLVIEW);
        ui::ShowPanel(view->GetWidgetID(), args[0] == "show");
        context.out << "panel " << textsupport::Quoted(args[1]) << (args[0] == "show" ? " shown" : " hidden")
                    << '\n';
        return;
    }
    if (args.size() == 4 && args[0] == "resize") {
        PMPoint taken;
        const double width = NumberWord(args[2], "width");
        const double height = NumberWord(args[3], "height");
        ui::ResizePanel(ShownPanelNamed(args[1]), PMPoint(width, height), taken);
        context.out << "panel " << textsupport::Quoted(args[1]) << " is " << Points(taken.X()) << " x "
                    << Points(taken.Y()) << '\n';
        return;
    }
    if (args.size() == 3 && args[0] == "scroll") {
        const int32_t first =
            ui::ScrollListPanel(ShownPanelNamed(args[1]), WholeWord(args[2], "row", 0, 0x7FFFFFFF));
        if (first < 0) throw CommandError{"panel " + args[1] + " is no list"};
        context.out << "panel " << textsupport::Quoted(args[1]) << " from row " << first << '\n';
        return;
    }
    if (args.size() == 2 && args[0] == "layout") {
        ui::PrintWidgetLayout(PanelNamed(args[1]), context.out);
        return;
    }
    if (args.size() == 2 && args[0] == "menu") {
        const std::string menu = ui::PanelMenuName(PanelNamed(args[1]));
        if (menu.empty()) throw CommandError{"panel " + args[1] + " has no fly-out menu"};
        if (!context.commands.Has("context-menu")) throw CommandError{"no menus in this pagehost"};
        context.commands.Run(context, "context-menu", {args[1]});
        return;
    }
    if (args.size() != 1)
        throw CommandError{
            "usage: panel NAME | panel show|hide|layout|menu NAME | panel resize NAME W H | panel scroll "
            "NAME ROW"};
    ui::PrintWidgetTree(PanelNamed(args[0]), context.out);
}

// panels: `#WIDGETID "NAME" shown|hidden`, one a panel of the loaded plug-ins, in load order.
void PanelsCommand(Context& context, const Args& args) {
    if (!args.empty()) throw CommandError{"usage: panels"};
    for (IPMUnknown* panel : ui::Panels()) {
        ui::WidgetInfo info;
        if (!ui::DescribeWidget(panel, info)) continue;
        context.out << '#' << textsupport::HexID(info.id.Get()) << ' ' << textsupport::Quoted(info.text)
                    << ' ' << (info.visible ? "shown" : "hidden") << '\n';
    }
}

// list WIDGET [in PANEL]: every entry of a list box or drop-down, translated, or every row of a
// tree view by the text it shows, the chosen ones marked.
void ListCommand(Context& context, const Args& args) {
    size_t count = 0;
    const Target target = TargetOf(args, count);
    if (count != 1) throw CommandError{"usage: list WIDGET [in PANEL]"};
    IPMUnknown* widget = WidgetOf(target, args[0]);
    InterfacePtr<IStringListControlData> listEntries(widget, IID_ILISTBOXSTRINGLISTDATA);
    InterfacePtr<IStringListControlData> dropEntries(widget, IID_ISTRINGLISTCONTROLDATA);
    InterfacePtr<IListBoxController> listChoice(widget, IID_ILISTBOXCONTROLLER);
    InterfacePtr<IDropDownListController> dropChoice(widget, IID_IDROPDOWNLISTCONTROLLER);
    IStringListControlData* entries = listEntries ? listEntries.get() : dropEntries.get();
    std::vector<ui::TreeRowLine> rows;
    if (!entries && ui::ListTreeViewRows(widget, rows)) {
        for (size_t i = 0; i < rows.size(); ++i)
            context.out << i << ' ' << textsupport::Quoted(rows[i].text)
                        << (rows[i].selected ? " selected" : "") << rows[i].target << '\n';
        return;
    }
    if (!entries) throw CommandError{args[0] + " is no list, drop-down or tree view"};
    for (int32 i = 0; i < entries->Length(); ++i) {
        PMString text = entries->GetString(i);
        text.Translate();
        const bool chosen = listEntries ? listChoice && listChoice->IsSelected(i)
                                        : dropChoice && dropChoice->GetSelected() == i;
        context.out << i << ' ' << textsupport::Quoted(text.GetUTF8String()) << (chosen ? " selected" : "")
                    << '\n';
    }
}

// `VERB: #ID KIND "TEXT" value=VALUE`: the widget as the command left it.
void PrintResult(Context& context, const char* verb, IPMUnknown* widget) {
    ui::WidgetInfo info;
    if (ui::DescribeWidget(widget, info)) context.out << verb << ": " << ui::WidgetLine(info) << '\n';
}

void SetCommand(Context& context, const Args& args) {
    size_t count = 0;
    const Target target = TargetOf(args, count);
    if (count != 2) throw CommandError{"usage: set WIDGET VALUE [in PANEL]"};
    std::string error;
    IPMUnknown* widget = WidgetOf(target, args[0]);
    Check(ui::SetWidgetValue(widget, args[1], error), error);
    PrintResult(context, "set", widget);
}

// click WIDGET [--shift|--ctrl] [in PANEL], click LIST ROW [...]: the key held extends or toggles
// a tree's selection; a row is named within its list by the text it shows.
void ClickCommand(Context& context, const Args& args) {
    size_t count = 0;
    const Target target = TargetOf(args, count);
    ui::ClickKeys keys = ui::ClickKeys::kNone;
    if (count >= 2 && args[count - 1] == "--shift") keys = ui::ClickKeys::kExtend;
    if (count >= 2 && args[count - 1] == "--ctrl") keys = ui::ClickKeys::kToggle;
    const size_t named = count - (keys == ui::ClickKeys::kNone ? 0u : 1u);
    // A word of two dashes is a key, never a row: one pagehost does not know is refused.
    if (named < 1 || named > 2 || args[named - 1].rfind("--", 0) == 0)
        throw CommandError{
            "usage: click WIDGET [--shift|--ctrl] [in PANEL] | click LIST ROW [--shift|--ctrl] [in PANEL]"};
    std::string error;
    IPMUnknown* widget = named == 2 ? RowOf(target, args[0], args[1]) : WidgetOf(target, args[0]);
    // A click that closes the dialog leaves its widgets until the command ends: closed dialogs
    // are collected after it.
    Check(ui::ClickWidgetHolding(widget, keys, error), error);
    PrintResult(context, "clicked", widget);
}

// check WIDGET on|off, check LIST ROW on|off: a row named stands for its check box.
void CheckCommand(Context& context, const Args& args) {
    size_t count = 0;
    const Target target = TargetOf(args, count);
    if ((count != 2 && count != 3) || (args[count - 1] != "on" && args[count - 1] != "off"))
        throw CommandError{"usage: check WIDGET on|off [in PANEL] | check LIST ROW on|off [in PANEL]"};
    std::string error;
    IPMUnknown* named = count == 3 ? RowOf(target, args[0], args[1]) : WidgetOf(target, args[0]);
    IPMUnknown* widget = TakingWidget(named, [](const ui::WidgetInfo& info) { return info.triState >= 0; });
    Check(ui::SetWidgetValue(widget, args[count - 1], error), error);
    PrintResult(context, "checked", widget);
}

void SelectCommand(Context& context, const Args& args) {
    size_t count = 0;
    const Target target = TargetOf(args, count);
    if (count != 2) throw CommandError{"usage: select WIDGET INDEX|TEXT [in PANEL]"};
    std::string error;
    IPMUnknown* widget = WidgetOf(target, args[0]);
    Check(ui::SetWidgetValue(widget, args[1], error), error);
    PrintResult(context, "selected", widget);
}

void TypeCommand(Context& context, const Args& args) {
    size_t count = 0;
    const Target target = TargetOf(args, count);
    if (count != 2) throw CommandError{"usage: type WIDGET TEXT [in PANEL]"};
    std::string error;
    IPMUnknown* widget = WidgetOf(target, args[0]);
    Check(ui::TypeIntoWidget(widget, args[1], error), error);
    PrintResult(context, "typed", widget);
}

void Expand(const Args& args, bool expand) {
    size_t count = 0;
    const Target target = TargetOf(args, count);
    if (count != 1)
        throw CommandError{expand ? "usage: expand WIDGET [in PANEL]" : "usage: collapse WIDGET [in PANEL]"};
    std::string error;
    Check(ui::ExpandRow(WidgetOf(target, args[0]), expand, error), error);
}

void NudgeCommand(Context& context, const Args& args) {
    size_t count = 0;
    const Target target = TargetOf(args, count);
    const bool large = count == 3 && args[2] == "large";
    if ((count != 2 && !large) || (args[1] != "up" && args[1] != "down"))
        throw CommandError{"usage: nudge WIDGET up|down [large] [in PANEL]"};
    std::string error;
    IPMUnknown* widget = WidgetOf(target, args[0]);
    // What the press changed is told: the widgets of the dialog or panel that read otherwise
    // after it (the field the button steps, and whatever follows it).
    std::vector<IPMUnknown*> roots = target.roots;
    IPMUnknown* dialog = ui::FrontDialog();
    if (dialog && std::find(roots.begin(), roots.end(), dialog) == roots.end()) roots.push_back(dialog);
    const auto lines = [&roots] {
        std::vector<std::pair<IPMUnknown*, std::string>> shown;
        for (IPMUnknown* root : roots)
            ui::WalkWidgetTree(root, [&shown](const ui::WidgetInfo& info) {
                shown.emplace_back(info.boss, ui::WidgetLine(info));
                return true;
            });
        return shown;
    };
    const auto before = lines();
    Check(ui::PressNudgeButton(widget, args[1] == "up", large, error), error);
    ui::WidgetInfo info;
    if (!ui::DescribeWidget(widget, info)) return;
    context.out << "nudged: " << ui::WidgetLine(info);
    bool changed = false;
    for (const auto& [boss, line] : lines()) {
        const auto was =
            std::find_if(before.begin(), before.end(), [&](const auto& b) { return b.first == boss; });
        if (boss == widget || (was != before.end() && was->second == line)) continue;
        context.out << (changed ? "; " : " -> ") << line;
        changed = true;
    }
    context.out << (changed ? "" : " (nothing changed)") << '\n';
}

void FocusCommand(Context& context, const Args& args) {
    if (!args.empty()) throw CommandError{"usage: focus"};
    IPMUnknown* widget = ui::KeyFocusWidget();
    ui::WidgetInfo info;
    if (!widget || !ui::DescribeWidget(widget, info)) {
        context.out << "focus: none\n";
        return;
    }
    context.out << "focus: #" << textsupport::HexID(info.id.Get()) << ' ' << info.kind << '\n';
}

void Press(Context& context, const Args& args, bool ok) {
    if (!args.empty()) throw CommandError{ok ? "usage: ok" : "usage: cancel"};
    IPMUnknown* front = ui::FrontDialog();
    if (!front) throw CommandError{"no dialog is open"};
    InterfacePtr<IDialog> dialog(front, IID_IDIALOG);
    ui::WidgetInfo info;
    const std::string title = ui::DescribeWidget(front, info) ? info.text : std::string();
    const bool stepped = ui::DialogStepsRunning(dialog);
    const bool closed = ui::PressDialogButton(dialog, ok);
    // A dialog kept open for the lines typed says it closed when its steps end; any other says
    // it here, alike.
    if (closed && !stepped) context.out << "dialog " << textsupport::Quoted(title) << " closed\n";
    if (!closed && !ok)
        context.out << "dialog " << textsupport::Quoted(title)
                    << " stays open: its Cancel did not close it\n";
    if (!closed && ok) {
        const std::string why = ui::RefusedFieldText(dialog);
        context.out << "dialog refused" << (why.empty() ? std::string() : ": " + why) << '\n';
    }
}

void PrefsDialog(Context&, const Args& args) {
    if (args.size() > 1) throw CommandError{"usage: prefs-dialog [PAGE]"};
    WidgetID page;
    if (args.size() == 1) {
        for (const auto& [id, title] : ui::PreferencePages()) {
            if (title == args[0] || textsupport::HexID(id.Get()) == args[0] ||
                std::to_string(id.Get()) == args[0])
                page = id;
        }
        if (!page.IsValid()) throw CommandError{"no preference page " + args[0]};
    }
    if (!ui::OpenPreferencesDialog(page, false)) throw CommandError{"the Preferences dialog cannot be made"};
}

void StyleOptions(Context&, const Args& args) {
    if (args.size() != 2 || (args[0] != "paragraph" && args[0] != "character"))
        throw CommandError{"usage: style-options paragraph|character NAME"};
    IDataBase* db = document::FrontDocument();
    if (!db) throw CommandError{"no document is open"};
    // A style by the name `styles` shows ("[Basic Paragraph]"), or by the name it keeps.
    for (UID uid : text::TextStyles(db, args[0] == "paragraph")) {
        InterfacePtr<IStyleInfo> info(InstantiateAs<IStyleInfo>(db, uid, IID_ISTYLEINFO));
        InterfacePtr<IStyleGroupHierarchy> shown(
            InstantiateAs<IStyleGroupHierarchy>(db, uid, IID_ISTYLEHIERARCHY));
        if (!info || (info->GetName().GetUTF8String() != args[1] &&
                      (!shown || shown->GetName(kTrue).GetUTF8String() != args[1])))
            continue;
        if (!ui::OpenStyleOptionsDialog(UIDRef(db, uid), true))
            throw CommandError{"the style options dialog cannot be made for " + args[1]};
        return;
    }
    throw CommandError{"no " + args[0] + " style " + args[1] + " (styles are named as `styles " + args[0] +
                       "` shows them)"};
}

}  // namespace

void RegisterUICommands(CommandTable& table) {
    ui::SetDialogOutput(&std::cout);
    ui::SetRowTargetNamer(RowTarget);
    // Closed dialogs are let go between commands, when no observer of theirs is running.
    table.AddAfterCommandHook([](Context&) { ui::CollectClosedDialogs(); });

    table.Add({"dialog", "dialog [layout]", "prints the front dialog as a widget tree (or its frames)",
               PrintDialog});
    table.Add({"hover", "hover WIDGET [in PANEL] | hover none",
               "rests the mouse over a widget (rollover drawing), or over none", HoverCommand});
    table.Add(
        {"panel",
         "panel NAME | panel show|hide|layout|menu NAME | panel resize NAME W H | panel scroll NAME ROW",
         "prints a panel (widgets or frames), shows, hides, resizes or scrolls it, or shows its fly-out "
         "menu",
         Panel});
    table.Add(
        {"panels", "panels", "lists the plug-ins' panels by name, each shown or hidden", PanelsCommand});
    table.Add({"expand", "expand WIDGET [in PANEL]",
               "expands the tree row that holds the widget (e.g. ROWWIDGET@N)",
               [](Context&, const Args& a) { Expand(a, true); }});
    table.Add({"collapse", "collapse WIDGET [in PANEL]", "collapses the tree row that holds the widget",
               [](Context&, const Args& a) { Expand(a, false); }});
    table.Add({"list", "list WIDGET [in PANEL]",
               "prints every entry of a list box, drop-down or tree view, the chosen ones marked",
               ListCommand});
    table.Add({"set", "set WIDGET VALUE [in PANEL]",
               "sets a widget of the front dialog (or panel) as a person would", SetCommand});
    table.Add({"click", "click WIDGET|LIST ROW [--shift|--ctrl] [in PANEL]",
               "clicks a button, check box, radio button or tree row (a row by the text it shows, "
               "within its list when LIST is named; a key held extends or toggles a tree's selection)",
               ClickCommand});
    table.Add({"check", "check WIDGET|LIST ROW on|off [in PANEL]",
               "checks or unchecks a check box (a row named stands for its check box)", CheckCommand});
    // `select` and `type` have further forms: the selection's (`select items ...`) and typing at
    // the text selection (`type TEXT`, one word); the widget's take the others.
    table.Add(
        {"select", "select WIDGET INDEX|TEXT [in PANEL]",
         "chooses an entry of a list, drop-down or tree view (a row by the text it shows or its number)",
         SelectCommand, "", 1});
    table.Add({"type", "type WIDGET TEXT [in PANEL]", "types a text into a field", TypeCommand, "", 2});
    table.Add({"nudge", "nudge WIDGET up|down [large] [in PANEL]",
               "presses an up/down nudge button (large: with the shift key)", NudgeCommand});
    table.Add({"focus", "focus", "prints the widget that has the keyboard focus", FocusCommand});
    table.Add(
        {"ok", "ok", "presses OK in the front dialog", [](Context& c, const Args& a) { Press(c, a, true); }});
    table.Add({"cancel", "cancel", "presses Cancel in the front dialog",
               [](Context& c, const Args& a) { Press(c, a, false); }});
    table.Add({"prefs-dialog", "prefs-dialog [PAGE]",
               "opens the Preferences dialog (at a page, by title or widget ID)", PrefsDialog});
    table.Add({"style-options", "style-options paragraph|character NAME",
               "opens the style options dialog on a style of the front document and runs it modally",
               StyleOptions});
}

}  // namespace pagehost::shell
