// What a person does to widgets, done headless: clicks, choices, typing. Each goes through the
// widget's control data with notification, so observers see what they would see on screen.
#include <algorithm>
#include <functional>
#include <cctype>
#include <cstdlib>

#include "ui/DialogAnswers.h"
#include "ui/IBooleanControlData.h"
#include "ui/IControlView.h"
#include "ui/ICounterControlData.h"
#include "ui/IDropDownListController.h"
#include "ui/IListBoxController.h"
#include "ui/INudgeButtonData.h"
#include "ui/IPanelControlData.h"
#include "ui/IStringListControlData.h"
#include "ui/ITextControlData.h"
#include "ui/ITreeViewController.h"
#include "ui/ITreeViewMgr.h"
#include "ui/ITriStateControlData.h"
#include "ui/IWidgetParent.h"
#include "object/HostIDs.h"
#include "object/InterfacePtr.h"
#include "ui/UIInternal.h"
#include "types/TextSupport.h"
#include "resource/WidgetKinds.h"

namespace pagehost::ui {
namespace {

// The kind the widget's view gave it; empty for a widget outside a tree.
std::string KindOf(IPMUnknown* widget) {
    InterfacePtr<IWidgetNode> node(widget, UseDefaultIID());
    return node ? node->Kind() : std::string();
}

bool ParseIndex(const std::string& text, int32& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0') return false;
    out = static_cast<int32>(value);
    return true;
}

bool ParseID(const std::string& text, uint32_t& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const unsigned long value = std::strtoul(text.c_str() + (hex ? 2 : 0), &end, hex ? 16 : 10);
    if (*end != '\0') return false;
    out = static_cast<uint32_t>(value);
    return true;
}

IStringListControlData* ListOf(IPMUnknown* widget, InterfacePtr<IStringListControlData>& holder) {
    holder = InterfacePtr<IStringListControlData>(widget, IID_ISTRINGLISTCONTROLDATA);
    if (!holder) holder = InterfacePtr<IStringListControlData>(widget, IID_ILISTBOXSTRINGLISTDATA);
    return holder.get();
}

bool EntryIndex(IStringListControlData* list, const std::string& value, int32& index) {
    for (int32 i = 0; i < list->Length(); ++i) {
        if (list->GetString(i).GetUTF8String() == value) {
            index = i;
            return true;
        }
    }
    return ParseIndex(value, index);
}

void SelectRadio(IPMUnknown* widget) {
    InterfacePtr<ITriStateControlData> tri(widget, IID_ITRISTATECONTROLDATA);
    // The others of the cluster go off first, so observers never see two selected.
    InterfacePtr<IWidgetNode> node(widget, UseDefaultIID());
    if (IPMUnknown* parent = node ? node->GetParentBoss() : nullptr) {
        InterfacePtr<IWidgetNode> cluster(parent, UseDefaultIID());
        if (cluster && res::WidgetKindNamed(cluster->Kind()) == res::WidgetKind::RadioCluster) {
            for (IPMUnknown* sibling : cluster->Children()) {
                if (sibling == BossOf(widget)) continue;
                InterfacePtr<ITriStateControlData> other(sibling, IID_ITRISTATECONTROLDATA);
                if (other && !other->IsDeselected()) other->Deselect();
            }
        }
    }
    if (!tri->IsSelected()) tri->Select();
}

bool SetTriState(IPMUnknown* widget, const std::string& value, std::string& error) {
    InterfacePtr<ITriStateControlData> tri(widget, IID_ITRISTATECONTROLDATA);
    const std::string v = textsupport::AsciiLower(value);
    InterfacePtr<IWidgetNode> node(widget, UseDefaultIID());
    const bool radio = node && res::WidgetKindNamed(node->Kind()) == res::WidgetKind::RadioButton;
    if (v == "on" || v == "true" || v == "1" || v == "checked") {
        if (radio)
            SelectRadio(widget);
        else
            tri->Select();
    } else if (v == "off" || v == "false" || v == "0" || v == "unchecked") {
        tri->Deselect();
    } else if (v == "mixed") {
        tri->SetUnknown();
    } else {
        error = "expected on, off or mixed: " + value;
        return false;
    }
    return true;
}

}  // namespace

bool IsReachable(IPMUnknown* widget) {
    IPMUnknown* at = widget;
    while (at) {
        InterfacePtr<IControlView> view(at, IID_ICONTROLVIEW);
        if (view && (!view->IsVisible() || !view->IsEnabled())) return false;
        InterfacePtr<IWidgetNode> node(at, UseDefaultIID());
        at = node ? node->GetParentBoss() : nullptr;
    }
    return true;
}

bool CanActOn(IPMUnknown* widget, std::string& error) {
    if (!widget) {
        error = "no such widget";
        return false;
    }
    if (!IsReachable(widget)) {
        error = "the widget is hidden or disabled";
        return false;
    }
    return true;
}

namespace {

// The row holding `widget` (itself when it is one), its tree view's manager, and the row's node.
bool RowOf(IPMUnknown* widget, InterfacePtr<ITreeViewMgr>& tree, NodeID& node, std::string& error) {
    InterfacePtr<ITreeNodeIDData> row(widget, IID_ITREENODEIDDATA);
    InterfacePtr<IWidgetParent> parent(widget, IID_IWIDGETPARENT);
    if (!row && parent)
        row = InterfacePtr<ITreeNodeIDData>(
            AdoptAs<ITreeNodeIDData>(parent->QueryParentFor(IID_ITREENODEIDDATA)));
    if (row) {
        InterfacePtr<IWidgetParent> rowParent(row, IID_IWIDGETPARENT);
        tree = InterfacePtr<ITreeViewMgr>(
            AdoptAs<ITreeViewMgr>(rowParent ? rowParent->QueryParentFor(IID_ITREEVIEWMGR) : nullptr));
    }
    if (!row || !tree) {
        error = row ? "the row is in no tree view" : "the widget is in no tree row";
        return false;
    }
    node = row->Get();
    return true;
}

}  // namespace

bool ExpandRow(IPMUnknown* widget, bool expand, std::string& error) {
    if (!widget) {
        error = "no such widget";
        return false;
    }
    InterfacePtr<ITreeViewMgr> tree;
    NodeID node;
    if (!RowOf(widget, tree, node, error)) return false;
    // The rows are made again, the one that held `widget` too: keep it until we are done.
    InterfacePtr<IPMUnknown> keep(widget, IID_IUNKNOWN);
    if (expand)
        tree->ExpandNode(node);
    else
        tree->CollapseNode(node);
    return true;
}

bool ClickWidget(IPMUnknown* widget, std::string& error) {
    return ClickWidgetHolding(widget, ClickKeys::kNone, error);
}

bool ClickWidgetHolding(IPMUnknown* widget, ClickKeys keys, std::string& error) {
    if (!CanActOn(widget, error)) return false;
    const std::string kind = KindOf(widget);
    if (InterfacePtr<INudgeButtonData> nudge{widget, IID_INUDGEBUTTONDATA})
        return PressNudgeButton(widget, true, false, error);
    if (InterfacePtr<IBooleanControlData> button{widget, IID_IBOOLEANCONTROLDATA}) {
        // A keep-alive: a press may close the dialog that holds the button.
        InterfacePtr<IPMUnknown> keep(widget, IID_IUNKNOWN);
        button->Select();
        button->Deselect();
        return true;
    }
    if (InterfacePtr<ITriStateControlData> tri{widget, IID_ITRISTATECONTROLDATA}) {
        if (res::WidgetKindNamed(kind) == res::WidgetKind::RadioButton) {
            SelectRadio(widget);
        } else if (tri->IsSelected()) {
            tri->Deselect();
        } else {
            tri->Select();
        }
        return true;
    }
    if (InterfacePtr<ITreeNodeIDData> row{widget, IID_ITREENODEIDDATA}) {
        InterfacePtr<IWidgetParent> parent(widget, IID_IWIDGETPARENT);
        InterfacePtr<ITreeViewController> tree(
            AdoptAs<ITreeViewController>(parent ? parent->QueryParentFor(IID_ITREEVIEWCONTROLLER) : nullptr));
        if (!tree) {
            error = "the row is in no tree view";
            return false;
        }
        tree->ClickSelection(row->Get(), keys == ClickKeys::kToggle ? kTrue : kFalse,
                             keys == ClickKeys::kExtend ? kTrue : kFalse);
        return true;
    }
    error = "a " + kind + " cannot be clicked";
    return false;
}

bool TypeIntoWidget(IPMUnknown* widget, const std::string& text, std::string& error) {
    InterfacePtr<ITextControlData> data(widget, IID_ITEXTCONTROLDATA);
    const std::string kind = KindOf(widget);
    const res::WidgetKindInfo* info = res::FindWidgetKind(kind);
    const bool field = info && info->takesText;
    const bool valueField =
        info && (info->kind == res::WidgetKind::NumberField || info->kind == res::WidgetKind::ComboBox);
    if (!data || !field) {
        error = "a " + kind + " cannot be typed into";
        return false;
    }
    if (!CanActOn(widget, error)) return false;
    PMString typed(text.c_str(), PMString::kNoTranslate);
    // Value fields tell their observers once the value is in; text boxes as the text changes.
    if (valueField) {
        data->SetString(typed, kTrue, kFalse);
        Notify(widget, kEditBoxChangedMessage, IID_ITEXTCONTROLDATA);
    } else {
        data->SetString(typed, kTrue, kTrue);
    }
    return true;
}

namespace {

bool SameName(IPMUnknown* widget, const std::string& lower) {
    const std::string shown = ShownTextOf(widget);
    return !shown.empty() && textsupport::AsciiLower(shown) == lower;
}

// The rows of a tree view, every one in view or not, as widgets that show them (valid until the
// next row is asked for).
template <class F>
void ForEachTreeRow(IPMUnknown* tree, F f) {
    if (IsLazyTreeView(tree)) {
        for (int32 i = 0; IPMUnknown* row = DescribeTreeViewRow(tree, i); ++i) f(i, row);
        return;
    }
    InterfacePtr<IPanelControlData> rows(tree, IID_IPANELCONTROLDATA);
    for (int32 i = 0; rows && i < rows->Length(); ++i) f(i, BossOf(rows->GetWidget(i)));
}

// Whether `at` or a widget below it shows `lower` (in lower case).
bool ShowsName(IPMUnknown* at, const std::string& lower) {
    if (SameName(at, lower)) return true;
    InterfacePtr<IWidgetNode> node(at, UseDefaultIID());
    if (!node) return false;
    const std::vector<IPMUnknown*> children = node->Children();
    return std::any_of(children.begin(), children.end(), [&](IPMUnknown* c) { return ShowsName(c, lower); });
}

// Whether `at` or a widget below it shows `name` exactly, case and all.
bool ShowsExactly(IPMUnknown* at, const std::string& name) {
    if (ShownTextOf(at) == name) return true;
    InterfacePtr<IWidgetNode> node(at, UseDefaultIID());
    if (!node) return false;
    const std::vector<IPMUnknown*> children = node->Children();
    return std::any_of(children.begin(), children.end(),
                       [&](IPMUnknown* c) { return ShowsExactly(c, name); });
}

// A row that shows a name, as its list and index, and whether it shows it in the case typed.
struct NamedRow {
    IPMUnknown* list = nullptr;
    int32 index = -1;
    bool exact = false;
};

// Of the rows that show a name whatever its case, the one that shows it as typed wins: "question"
// is "question", not "Question". Only several rows that show it alike stay to be told apart.
void KeepExactMatch(std::vector<NamedRow>& rows) {
    if (rows.size() < 2) return;
    const auto exact = std::count_if(rows.begin(), rows.end(), [](const NamedRow& row) { return row.exact; });
    if (exact != 1) return;
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](const NamedRow& row) { return !row.exact; }),
               rows.end());
}

std::string ListName(IPMUnknown* list) {
    InterfacePtr<IControlView> view(list, IID_ICONTROLVIEW);
    return '#' + textsupport::HexID(view ? view->GetWidgetID().Get() : 0);
}

// Refuses a name several rows show, naming them and how to choose one: within one list by its
// number, else by naming the list.
std::string SeveralRows(const std::string& name, const std::vector<NamedRow>& rows) {
    std::string error = textsupport::Quoted(name) + " names " + std::to_string(rows.size()) + " rows:";
    bool oneList = true;
    for (size_t i = 0; i < rows.size(); ++i) {
        error += (i ? ", row " : " row ") + std::to_string(rows[i].index) + " of " + ListName(rows[i].list);
        oneList = oneList && rows[i].list == rows.front().list;
    }
    // Both forms: `select` makes the row the selection, `click ... --ctrl` adds it to it.
    const std::string list = ListName(rows.front().list).substr(1);
    const std::string row = oneList ? std::to_string(rows.front().index) : textsupport::Quoted(name);
    return error + (oneList ? "; choose one by its number: select " : "; choose in one list: select ") +
           list + ' ' + row + " (click " + list + ' ' + row + " --ctrl adds it to the selection)";
}

// The row of the tree view that shows `name` (its index in `row`, -1 when none does); false with
// the rows named in `error` when several show it.
bool RowNamed(IPMUnknown* tree, const std::string& name, int32& row, std::string& error) {
    const std::string lower = textsupport::AsciiLower(name);
    std::vector<NamedRow> found;
    ForEachTreeRow(tree, [&](int32 i, IPMUnknown* widget) {
        if (ShowsName(widget, lower)) found.push_back({tree, i, ShowsExactly(widget, name)});
    });
    KeepExactMatch(found);
    row = found.empty() ? -1 : found.front().index;
    if (found.size() < 2) return true;
    error = SeveralRows(name, found);
    return false;
}

}  // namespace

bool SetWidgetValue(IPMUnknown* widget, const std::string& value, std::string& error) {
    if (!CanActOn(widget, error)) return false;
    const std::string kind = KindOf(widget);
    if (InterfacePtr<ITriStateControlData> tri{widget, IID_ITRISTATECONTROLDATA})
        return SetTriState(widget, value, error);
    InterfacePtr<IStringListControlData> holder;
    if (IStringListControlData* list = ListOf(widget, holder)) {
        int32 index = -1;
        if (InterfacePtr<IDropDownListController> dd{widget, IID_IDROPDOWNLISTCONTROLLER}) {
            if (!EntryIndex(list, value, index)) {
                if (res::WidgetKindNamed(kind) == res::WidgetKind::ComboBox)
                    return TypeIntoWidget(widget, value, error);
                error = "no entry " + value;
                return false;
            }
            if (!dd->IsItemEnabled(index)) {
                error = "entry " + value + " cannot be selected";
                return false;
            }
            dd->Select(index);
            return true;
        }
        if (InterfacePtr<IListBoxController> lb{widget, IID_ILISTBOXCONTROLLER}) {
            if (!EntryIndex(list, value, index) || index < 0 || index >= list->Length()) {
                error = "no entry " + value;
                return false;
            }
            lb->Select(index, kTrue, kTrue);
            Notify(widget, kListSelectionChangedByUserMessage, IID_ILISTBOXSTRINGLISTDATA);
            return true;
        }
    }
    if (InterfacePtr<ICounterControlData> counter{widget, IID_ICOUNTERCONTROLDATA}) {
        int32 number = 0;
        if (!ParseIndex(value, number)) {
            error = "expected a whole number: " + value;
            return false;
        }
        counter->SetValue(number);
        return true;
    }
    if (InterfacePtr<ITreeViewController> tree{widget, IID_ITREEVIEWCONTROLLER}) {
        // A row is named by the text it shows, else by its index.
        int32 row = -1;
        if (!RowNamed(widget, value, row, error)) return false;
        if (row < 0 && !ParseIndex(value, row)) {
            error = "no row " + value;
            return false;
        }
        if (IsLazyTreeView(widget)) {
            // Rows count over the whole tree, rows out of view too.
            const NodeID node = TreeViewNodeAt(widget, row);
            if (!node.IsValid()) {
                error = "no row " + value;
                return false;
            }
            tree->ClickSelection(node, kFalse, kFalse);
            return true;
        }
        InterfacePtr<IPanelControlData> rows(widget, IID_IPANELCONTROLDATA);
        if (!rows || row < 0 || row >= rows->Length()) {
            error = "no row " + value;
            return false;
        }
        InterfacePtr<ITreeNodeIDData> data(rows->GetWidget(row), IID_ITREENODEIDDATA);
        if (!data) {
            error = "row " + value + " holds no node";
            return false;
        }
        tree->ClickSelection(data->Get(), kFalse, kFalse);
        return true;
    }
    if (InterfacePtr<ITextControlData> text{widget, IID_ITEXTCONTROLDATA})
        return TypeIntoWidget(widget, value, error);
    error = "a " + kind + " has no value to set";
    return false;
}

namespace {

// The widget below `at` (itself included, in pre-order) that is the `skip`-th (from 0) to match;
// `skip` counts down the matches passed. A tree view's rows are searched in its whole list, rows
// out of view through its scratch row: the row found there is scrolled into view and the widget
// answered is its own.
IPMUnknown* SearchWidgets(IPMUnknown* at, const std::function<bool(IPMUnknown*)>& match, int32& skip) {
    if (match(at) && skip-- == 0) return at;
    if (IsLazyTreeView(at)) {
        for (int32 i = 0; IPMUnknown* row = DescribeTreeViewRow(at, i); ++i) {
            const int32 before = skip;
            if (!SearchWidgets(row, match, skip)) continue;
            // The match was the `before`-th inside the row: the same one of the row's own widget.
            int32 again = before;
            IPMUnknown* shown = RevealTreeViewRow(at, i);
            return shown ? SearchWidgets(shown, match, again) : nullptr;
        }
        return nullptr;
    }
    InterfacePtr<IWidgetNode> node(at, UseDefaultIID());
    if (!node) return nullptr;
    const std::vector<IPMUnknown*> children = node->Children();
    for (IPMUnknown* child : children) {
        if (IPMUnknown* found = SearchWidgets(child, match, skip)) return found;
    }
    return nullptr;
}

}  // namespace

namespace {

// Every row (of any tree view at or below `at`) that shows `lower`, as its list and index.
void GatherNamedRows(IPMUnknown* at, const std::string& name, std::vector<NamedRow>& rows) {
    InterfacePtr<ITreeViewController> tree(at, IID_ITREEVIEWCONTROLLER);
    if (tree) {
        const std::string lower = textsupport::AsciiLower(name);
        ForEachTreeRow(at, [&](int32 i, IPMUnknown* row) {
            if (ShowsName(row, lower)) rows.push_back({at, i, ShowsExactly(row, name)});
        });
        return;
    }
    InterfacePtr<IWidgetNode> node(at, UseDefaultIID());
    if (!node) return;
    const std::vector<IPMUnknown*> children = node->Children();
    for (IPMUnknown* child : children) GatherNamedRows(child, name, rows);
}

}  // namespace

IPMUnknown* FindWidgetByName(IPMUnknown* root, const std::string& spec) {
    std::string error;
    return FindWidgetByName(root, spec, error);
}

IPMUnknown* FindWidgetByName(IPMUnknown* root, const std::string& spec, std::string& error) {
    // A list view's rows are named in its whole list, rows out of view too.
    if (IPMUnknown* row = IsListPanel(root) ? FindListPanelRow(root, spec) : nullptr) return row;
    // "NAME@N" is the N-th (from 0) widget of that name: rows of a tree repeat their widgets.
    std::string name = spec;
    int32 skip = 0;
    const size_t at = spec.rfind('@');
    if (at != std::string::npos && at > 0 && ParseIndex(spec.substr(at + 1), skip) && skip >= 0) {
        name = spec.substr(0, at);
    } else {
        skip = 0;
    }
    uint32_t id = 0;
    const bool byID = ParseID(name, id);
    const std::string lower = textsupport::AsciiLower(name);
    // A text that rows of lists show names one row: several are told apart by their list.
    if (!byID && name == spec) {
        std::vector<NamedRow> rows;
        GatherNamedRows(root, name, rows);
        const size_t named = rows.size();
        KeepExactMatch(rows);
        if (rows.size() > 1) {
            error = SeveralRows(name, rows);
            return nullptr;
        }
        // Several rows show it, one as typed: that row's widget that shows it so.
        if (named > 1) {
            IPMUnknown* row = FindRow(rows.front().list, name, error);
            int32 first = 0;
            IPMUnknown* shown =
                row ? SearchWidgets(
                          row, [&](IPMUnknown* widget) { return ShownTextOf(widget) == name; }, first)
                    : nullptr;
            return shown ? shown : row;
        }
    }
    IPMUnknown* found = SearchWidgets(
        root,
        [&](IPMUnknown* widget) {
            if (byID) {
                InterfacePtr<IControlView> view(widget, IID_ICONTROLVIEW);
                return view && view->GetWidgetID().Get() == id;
            }
            return SameName(widget, lower);
        },
        skip);
    return found;
}

IPMUnknown* FindRow(IPMUnknown* list, const std::string& name, std::string& error) {
    InterfacePtr<ITreeViewController> tree(list, IID_ITREEVIEWCONTROLLER);
    if (!tree) {
        error = "the widget is no tree view";
        return nullptr;
    }
    int32 row = -1;
    if (!RowNamed(list, name, row, error)) return nullptr;
    if (row < 0 && !ParseIndex(name, row)) row = -1;
    IPMUnknown* widget = nullptr;
    if (IsLazyTreeView(list)) {
        widget = RevealTreeViewRow(list, row);
    } else if (InterfacePtr<IPanelControlData> rows{list, IID_IPANELCONTROLDATA};
               rows && row >= 0 && row < rows->Length()) {
        widget = BossOf(rows->GetWidget(row));
    }
    if (!widget) error = "no row " + name + " in " + ListName(list);
    return widget;
}

}  // namespace pagehost::ui
