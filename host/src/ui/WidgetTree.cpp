// The read-only walk of widget trees and the `dialog` print format.
#include <algorithm>
#include <ostream>
#include <utility>

#include "ui/IBooleanControlData.h"
#include "ui/IControlView.h"
#include "ui/ICounterControlData.h"
#include "ui/IDropDownListController.h"
#include "ui/IListBoxController.h"
#include "ui/IStringListControlData.h"
#include "ui/ITextControlData.h"
#include "ui/ITreeViewController.h"
#include "ui/ITreeViewMgr.h"
#include "run/RunParts.h"
#include "ui/ITriStateControlData.h"
#include "ui/IWidgetParent.h"
#include "object/InterfacePtr.h"
#include "ui/WidgetTree.h"
#include "object/ObjectModel.h"
#include "ui/UIInternal.h"
#include "types/TextSupport.h"
#include "resource/WidgetKinds.h"

namespace pagehost::ui {
namespace {

// Per-run slot for the row namer: SetRowTargetNamer writes it and RowTargetNote reads it, both
// through the part that RunParts::Current() holds.
struct RowTargetPart : RunPart {
    RowTargetNamer namer;
};

// Words print bare; texts with blanks (or nothing at all) are quoted so the line reads back.
std::string Value(const std::string& text) {
    // Example: `Layer` prints bare; `Layer 1`, a text holding a tab, a quote or a backslash, and
    // the empty text are quoted, so `value=` is never left bare.
    if (text.empty() || text.find_first_of(" \t\"\\") != std::string::npos) return textsupport::Quoted(text);
    return text;
}

// Visits depth-first, each widget before its children. `shown` holds only while every ancestor is
// visible too. `bounds` adds up the offsets of the ancestors: the root sits at 0,0, and a child
// whose frame starts at 5,5 under a parent whose bounds start at 10,20 gets bounds starting at
// 15,25. A visitor that answers false skips only that widget's subtree; its siblings are still
// walked.
void Walk(IPMUnknown* widget, int depth, bool parentShown, const PMRect& origin,
          const std::function<bool(const WidgetInfo&)>& visit) {
    WidgetInfo info;
    // A widget without an IControlView is skipped together with its whole subtree.
    if (!DescribeWidget(widget, info)) return;
    info.depth = depth;
    info.shown = parentShown && info.visible;
    info.bounds = info.frame;
    if (depth == 0) {
        info.bounds.MoveTo(0.0, 0.0);
    } else {
        info.bounds.MoveRel(origin.Left(), origin.Top());
    }
    if (!visit(info)) return;
    InterfacePtr<IWidgetNode> node(widget, UseDefaultIID());
    if (!node) return;
    // A copy, so that a visitor which changes this node's children does not break the loop over
    // them.
    const std::vector<IPMUnknown*> children = node->Children();
    for (IPMUnknown* child : children) Walk(child, depth + 1, info.shown, info.bounds, visit);
}

std::string OwnText(IPMUnknown* widget) {
    InterfacePtr<ITextControlData> text(widget, IID_ITEXTCONTROLDATA);
    return text ? text->GetString().GetUTF8String() : std::string();
}

res::WidgetKind KindOf(IPMUnknown* widget) {
    InterfacePtr<IWidgetNode> node(widget, UseDefaultIID());
    return node ? res::WidgetKindNamed(node->Kind()) : res::WidgetKind::Unknown;
}

bool IsStaticText(IPMUnknown* widget) {
    const res::WidgetKind kind = KindOf(widget);
    return kind == res::WidgetKind::StaticText || kind == res::WidgetKind::InfoText ||
           kind == res::WidgetKind::StaticMultilineText;
}

// The texts of the shown static texts below `widget`, in order, joined by a space.
void GatherStaticTexts(IPMUnknown* widget, std::string& joined) {
    // A hidden child is skipped with everything below it. A child that is not a static text adds
    // nothing itself, but its children are still searched. Example: a row holding an icon, a
    // static "Layer 1" and a group with a static "locked" gives "Layer 1 locked".
    InterfacePtr<IWidgetNode> node(widget, UseDefaultIID());
    if (!node) return;
    const std::vector<IPMUnknown*> children = node->Children();
    for (IPMUnknown* child : children) {
        InterfacePtr<IControlView> view(child, IID_ICONTROLVIEW);
        if (!view || !view->IsVisible()) continue;
        const std::string text = IsStaticText(child) ? OwnText(child) : std::string();
        if (!text.empty()) joined += (joined.empty() ? "" : " ") + text;
        GatherStaticTexts(child, joined);
    }
}

// A check box's label drawn beside it: the static text that comes next among its siblings.
std::string LabelBeside(IPMUnknown* widget) {
    // Only the sibling right after the check box counts. Children lists hold bosses, so the widget
    // is looked for by its boss. The result is empty when the box has no parent, is the last
    // child, or the next sibling is no static text.
    InterfacePtr<IWidgetNode> node(widget, UseDefaultIID());
    InterfacePtr<IWidgetNode> parent(node ? node->GetParentBoss() : nullptr, UseDefaultIID());
    if (!parent) return std::string();
    const std::vector<IPMUnknown*>& siblings = parent->Children();
    const auto at = std::find(siblings.begin(), siblings.end(), BossOf(widget));
    if (at == siblings.end() || at + 1 == siblings.end() || !IsStaticText(*(at + 1))) return std::string();
    return OwnText(*(at + 1));
}

// What a tree view's value shows for a selected node: the text its row shows; `target` takes
// the row's target, when it has one.
std::string NodeText(IPMUnknown* tree, const NodeID& node, WidgetInfo* target = nullptr) {
    // When the row has no widget, or its widget shows no text, the node's own description is used
    // instead.
    if (!node.IsValid()) return std::string();
    const int32 row = TreeViewRowOf(tree, node);
    IPMUnknown* widget = row >= 0 ? DescribeTreeViewRow(tree, row) : nullptr;
    const std::string shown = widget ? ShownTextOf(widget) : std::string();
    InterfacePtr<ITreeNodeTargetData> data(widget, IID_ITREENODETARGETDATA);
    // The target is filled in only when the caller asks for it and the row widget carries target
    // data.
    if (target && data) {
        target->target = data->GetTarget();
        target->targetPosition = data->GetTextPosition();
    }
    return shown.empty() ? node->GetDescription().GetUTF8String() : shown;
}

}  // namespace

// Tries, in order: the widget's own text; for a tree row, the shown static texts below it; for a
// check box, the static text beside it. Otherwise the result is empty.
std::string ShownTextOf(IPMUnknown* widget) {
    std::string text = OwnText(widget);
    if (!text.empty()) return text;
    if (InterfacePtr<ITreeNodeIDData> row{widget, IID_ITREENODEIDDATA}) {
        GatherStaticTexts(widget, text);
    } else if (KindOf(widget) == res::WidgetKind::CheckBox) {
        text = LabelBeside(widget);
    }
    return text;
}

// Answers false, leaving `rows` untouched, for anything but a lazy tree view. The rows are read
// from index 0 until DescribeTreeViewRow gives none. The selected flag relies on DescribeWidget
// giving a row's value as "selected".
bool ListTreeViewRows(IPMUnknown* tree, std::vector<TreeRowLine>& rows) {
    if (!IsLazyTreeView(tree)) return false;
    rows.clear();
    for (int32 i = 0; IPMUnknown* row = DescribeTreeViewRow(tree, i); ++i) {
        WidgetInfo info;
        // The result is ignored: a row without an IControlView leaves `info` at its defaults.
        DescribeWidget(row, info);
        rows.push_back(TreeRowLine{info.shownText, info.value == "selected", RowTargetNote(info)});
    }
    return true;
}

// Answers false only when the widget has no IControlView. Several fields are set only in some
// cases (text, target, value, triState, pressed), and `entries` and `selected` are appended to, so
// a caller passes a fresh WidgetInfo. `shown` is only the widget's own visibility here; Walk
// combines it with the ancestors'.
bool DescribeWidget(IPMUnknown* widget, WidgetInfo& out) {
    InterfacePtr<IControlView> view(widget, IID_ICONTROLVIEW);
    if (!view) return false;
    IPMUnknown* boss = BossOf(widget);
    out.boss = boss;
    out.bossClass = ClassOfBoss(boss);
    out.id = view->GetWidgetID();
    out.frame = view->GetFrame();
    out.enabled = view->IsEnabled() != 0;
    out.visible = view->IsVisible() != 0;
    out.shown = out.visible;
    InterfacePtr<IWidgetNode> node(widget, UseDefaultIID());
    // Without a node, the kind falls back to the Custom name and the plugin to kInvalidPlugin.
    out.kind = node ? node->Kind() : res::WidgetKindName(res::WidgetKind::Custom);
    out.plugin = node ? node->GetPlugin() : kInvalidPlugin;
    if (node) {
        out.props = node->Props();
        out.invalidations = node->Invalidations();
    }
    InterfacePtr<ITextControlData> text(widget, IID_ITEXTCONTROLDATA);
    if (text) out.text = text->GetString().GetUTF8String();
    out.shownText = ShownTextOf(widget);

    if (InterfacePtr<ITreeNodeTargetData> target{widget, IID_ITREENODETARGETDATA}) {
        out.target = target->GetTarget();
        out.targetPosition = target->GetTextPosition();
    }

    InterfacePtr<IStringListControlData> list(widget, IID_ISTRINGLISTCONTROLDATA);
    // The string list may sit under either IID; the list-box one is the second choice.
    if (!list) list = InterfacePtr<IStringListControlData>(widget, IID_ILISTBOXSTRINGLISTDATA);
    if (list) {
        for (int32 i = 0; i < list->Length(); ++i) out.entries.push_back(list->GetString(i).GetUTF8String());
    }
    // The first interface the widget has decides its value: drop-down, list box, tri-state,
    // counter, tree view, tree row, then number field or combo box by kind. Any other widget keeps
    // an empty value, and WidgetLine then prints no `value=`.
    if (InterfacePtr<IDropDownListController> dd{widget, IID_IDROPDOWNLISTCONTROLLER}) {
        const int32 at = dd->GetSelected();
        if (at >= 0) out.selected.push_back(at);
        // Example: index 1 of ["A", "B c"] gives the quoted `"B c"`. Without a string list the
        // value is "none", even though the index is still recorded in `selected`.
        out.value = at >= 0 && list ? Value(list->GetString(at).GetUTF8String()) : "none";
    } else if (InterfacePtr<IListBoxController> lb{widget, IID_ILISTBOXCONTROLLER}) {
        std::vector<int32> selected;
        lb->GetSelected(selected);
        std::string joined;
        for (int32 i : selected) {
            out.selected.push_back(i);
            if (!joined.empty()) joined += ",";
            // Without a string list the indices themselves are joined, so {0,3} gives `0,3`. The
            // whole joined text is quoted if any entry holds a blank.
            joined += list ? list->GetString(i).GetUTF8String() : std::to_string(i);
        }
        out.value = selected.empty() ? "none" : Value(joined);
    } else if (InterfacePtr<ITriStateControlData> tri{widget, IID_ITRISTATECONTROLDATA}) {
        out.triState = tri->GetState();
        // Selected wins over unknown: the value is on, then mixed, then off.
        out.value = tri->IsSelected() ? "on" : tri->IsUnknown() ? "mixed" : "off";
    } else if (InterfacePtr<ICounterControlData> counter{widget, IID_ICOUNTERCONTROLDATA}) {
        out.value = std::to_string(counter->GetValue());
    } else if (InterfacePtr<ITreeViewController> tree{widget, IID_ITREEVIEWCONTROLLER}) {
        NodeIDList nodes;
        tree->GetSelectedItems(nodes);
        std::string joined;
        for (const NodeID& n : nodes) {
            if (!joined.empty()) joined += ",";
            // One row chosen: the tree tells where its object lies, as the row does.
            joined += NodeText(widget, n, nodes.size() == 1 ? &out : nullptr);
        }
        out.value = nodes.empty() ? "none" : Value(joined);
    } else if (InterfacePtr<ITreeNodeIDData> row{widget, IID_ITREENODEIDDATA}) {
        InterfacePtr<IWidgetParent> parent(widget, IID_IWIDGETPARENT);
        InterfacePtr<ITreeViewController> owner(
            AdoptAs<ITreeViewController>(parent ? parent->QueryParentFor(IID_ITREEVIEWCONTROLLER) : nullptr));
        // The nearest ancestor with a tree-view controller decides. "-" covers both an unselected
        // row and a row with no owning tree; AdoptAs takes over the reference that QueryParentFor
        // returns.
        out.value = owner && owner->IsSelected(row->Get()) ? "selected" : "-";
    } else if (res::WidgetKindNamed(out.kind) == res::WidgetKind::NumberField ||
               res::WidgetKindNamed(out.kind) == res::WidgetKind::ComboBox) {
        out.value = Value(out.text);
    }
    // Read apart from the chain above, so a button can have both a value and `pressed`.
    if (InterfacePtr<IBooleanControlData> button{widget, IID_IBOOLEANCONTROLDATA})
        out.pressed = button->IsSelected() != 0;
    return true;
}

void WalkWidgetTree(IPMUnknown* root, const std::function<bool(const WidgetInfo&)>& visit) {
    // The root counts as shown. The origin is not used at depth 0, because the root is moved to
    // 0,0.
    Walk(root, 0, true, PMRect(), visit);
}

std::vector<WidgetInfo> CollectWidgetTree(IPMUnknown* root) {
    std::vector<WidgetInfo> all;
    WalkWidgetTree(root, [&](const WidgetInfo& info) {
        all.push_back(info);
        return true;
    });
    return all;
}

// An empty namer brings back the default note, `object` followed by the target's hex UID.
void SetRowTargetNamer(RowTargetNamer namer) {
    RunParts::Current().Get<RowTargetPart>().namer = std::move(namer);
}

std::string RowTargetNote(const WidgetInfo& info) {
    if (info.target.IsNull()) return std::string();
    const RowTargetNamer& namer = RunParts::Current().Get<RowTargetPart>().namer;
    const std::string named = namer ? namer(info.target, info.targetPosition)
                                    : "object " + textsupport::HexID(info.target.GetUID().Get());
    // The note is empty when there is no target or when the namer answers empty. Otherwise it
    // starts with a space so it can be appended to a line.
    return named.empty() ? std::string() : " (" + named + ")";
}

// Format: `#<hex id> <kind> <quoted shown text>`, then `value=`, `disabled` and `hidden` when they
// apply, then the target note. `hidden` reflects only the widget's own visibility, not its
// ancestors'.
std::string WidgetLine(const WidgetInfo& info) {
    std::string line =
        '#' + textsupport::HexID(info.id.Get()) + ' ' + info.kind + ' ' + textsupport::Quoted(info.shownText);
    if (!info.value.empty()) line += " value=" + info.value;
    if (!info.enabled) line += " disabled";
    if (!info.visible) line += " hidden";
    return line + RowTargetNote(info);
}

void PrintWidgetTree(IPMUnknown* root, std::ostream& out) {
    // A std::function rather than a lambda held in auto, so the visitor can pass itself to Walk
    // for the rows of a lazy tree view. Each level of depth indents by two spaces.
    std::function<bool(const WidgetInfo&)> print = [&](const WidgetInfo& info) {
        out << std::string(static_cast<size_t>(info.depth) * 2, ' ') << WidgetLine(info) << '\n';
        // A list view lists its data source, not only the rows it has in view.
        if (IsListPanel(info.boss)) {
            PrintListPanelRows(info.boss, info.depth + 1, out);
            // False stops the walk from also printing the panel's own children.
            return false;
        }
        if (IsLazyTreeView(info.boss)) {
            // The rows that DescribeTreeViewRow gives are walked as the tree view's children,
            // starting from its bounds and its shown state. Because `print` is reused, each row's
            // own subtree is printed too, while the tree's real children are skipped.
            for (int32 i = 0; IPMUnknown* row = DescribeTreeViewRow(info.boss, i); ++i)
                Walk(row, info.depth + 1, info.shown, info.bounds, print);
            return false;
        }
        return true;
    };
    WalkWidgetTree(root, print);
}

void PrintWidgetLayout(IPMUnknown* root, std::ostream& out) {
    auto number = [](const PMReal& value) {
        char buffer[32];
        // Example: 12.5 prints `12.5` and 100.0 prints `100`. The frame printed is the stored one,
        // relative to the parent, not the added-up bounds.
        std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value.GetValue()));
        return std::string(buffer);
    };
    WalkWidgetTree(root, [&](const WidgetInfo& info) {
        out << std::string(static_cast<size_t>(info.depth) * 2, ' ') << '#'
            << textsupport::HexID(info.id.Get()) << ' ' << info.kind << ' ' << number(info.frame.Left())
            << ' ' << number(info.frame.Top()) << ' ' << number(info.frame.Right()) << ' '
            << number(info.frame.Bottom()) << '\n';
        return true;
    });
}

// The first match in the depth-first order wins, so an ancestor is found before its descendants.
// Once a match is found every later visit answers false, so later subtrees are not entered, but
// Walk still calls the visitor once for each remaining sibling at each level.
IPMUnknown* FindWidgetBoss(IPMUnknown* root, WidgetID id) {
    IPMUnknown* found = nullptr;
    WalkWidgetTree(root, [&](const WidgetInfo& info) {
        if (!found && info.id == id) found = info.boss;
        return !found;
    });
    return found;
}

}  // namespace pagehost::ui
