// Tree views: nodes, the flat-list adapter, the widget manager's rows, the selection controller
// and the manager that builds one row widget per shown node.
#include <algorithm>
#include <functional>
#include <map>

#include "object/CreateObject.h"
#include "object/FactoryEntry.h"
#include "object/RunContext.h"
#include "ui/IControlView.h"
#include "stream/IPMStream.h"
#include "ui/IPanelControlData.h"
#include "ui/ITextControlData.h"
#include "ui/ITreeViewController.h"
#include "ui/ITreeViewHierarchyAdapter.h"
#include "ui/ITreeViewMgr.h"
#include "ui/ITreeViewWidgetMgr.h"
#include "subject/IObserver.h"
#include "object/InterfacePtr.h"
#include "ui/RsrcSpec.h"
#include "ui/UIInternal.h"
#include "ui/UIIDs.h"

// Adapters here answer this default NodeID where there is no root, parent or child, and callers
// test it with IsValid.
const NodeID kInvalidNodeID;

// Compares by the raw UID number, so nodes order as their UIDs do, e.g. UID 5 against UID 9 gives
// -1; `other` must also be a UIDNodeID, since it is cast unchecked.
int32 UIDNodeID::Compare(const NodeIDClass* other) const {
    const uint32 mine = uid_.Get();
    const uint32 theirs = static_cast<const UIDNodeID*>(other)->uid_.Get();
    return mine == theirs ? 0 : (mine < theirs ? -1 : 1);
}

// Reads the UID as one 32-bit value, the layout Write produces; the two must change together or
// stored nodes read back as other UIDs.
void UIDNodeID::Read(IPMStream* stream) {
    uint32 value = 0;
    stream->XferInt32(value);
    uid_ = UID(value);
}

void UIDNodeID::Write(IPMStream* stream) const {
    uint32 value = uid_.Get();
    stream->XferInt32(value);
}

// The description is only the UID's number as text.
PMString UIDNodeID::GetDescription() const {
    PMString text;
    text.AppendNumber(uid_.Get());
    return text;
}

// A flat list: the root has no parent, and every other node has the root as its parent.
NodeID_rv ListTreeViewAdapter::GetParentNode(const NodeID& node) const {
    return node == GetRootNode() ? kInvalidNodeID : GetRootNode();
}

// Only the root has children, the list's elements, so every element is a leaf and
// TreeViewMgr::List never descends into one.
int32 ListTreeViewAdapter::GetNumChildren(const NodeID& node) const {
    return node == GetRootNode() ? GetNumListElements() : 0;
}

// A parent other than the root, or an index outside the list, gives kInvalidNodeID, which List
// skips.
NodeID_rv ListTreeViewAdapter::GetNthChild(const NodeID& node, const int32& nth) const {
    if (!(node == GetRootNode()) || nth < 0 || nth >= GetNumListElements()) return kInvalidNodeID;
    return GetListElement(nth);
}

// A linear scan of the elements; -1 when the parent is not the root or the child is not in the
// list.
int32 ListTreeViewAdapter::GetChildIndex(const NodeID& parent, const NodeID& child) const {
    if (!(parent == GetRootNode())) return -1;
    for (int32 i = 0; i < GetNumListElements(); ++i) {
        if (GetListElement(i) == child) return i;
    }
    return -1;
}

// Builds a widget tree from a view resource of the running UI and answers its root as `iid`; null
// without a UI run, for a resource that is not a view, for an unknown view or when the build
// fails. The database argument is not used.
IPMUnknown* CreateObject(IDataBase*, const RsrcSpec& spec, PMIID iid) {
    const pagehost::RunContext* run = pagehost::ui::UserInterfaceRun();
    if (!run || spec.GetType() != kViewRsrcType) return nullptr;
    std::string error;
    const pagehost::res::View* view =
        pagehost::ui::FindView(*run, spec.GetPluginID(), spec.GetRsrcID(), error);
    if (!view) return nullptr;
    InterfacePtr<IPMUnknown> root(
        pagehost::ui::BuildWidgetTree(spec.GetPluginID(), view->root, spec.IsInitiallyVisible(), error));
    return root ? root->QueryInterface(iid) : nullptr;
}

// Builds a fresh row from the view registered for the style; the manager's "style" property
// overrides style_, e.g. style="1" picks the view registered for style 1. The node is not used, so
// every row starts the same until ApplyNodeIDToWidget fills it; null when no registration or view
// is found.
IControlView* CTreeViewWidgetMgr::CreateWidgetForNode(const NodeID&) const {
    const int32 style = std::atoi(pagehost::ui::Prop(this, "style", std::to_string(style_)).c_str());
    PluginID plugin;
    const RsrcID rsrc = GetStyleRsrcID(style, &plugin);
    std::string error;
    const pagehost::RunContext* run = pagehost::ui::UserInterfaceRun();
    const pagehost::res::View* view =
        run && rsrc.IsValid() ? pagehost::ui::FindView(*run, plugin, rsrc, error) : nullptr;
    if (!view) return nullptr;
    InterfacePtr<IPMUnknown> row(pagehost::ui::BuildWidgetTree(plugin, view->root, true, error));
    return QueryAs<IControlView>(row).forget();
}

// Runs for each row laid out and for the scratch row, so a subclass's ApplyDataToWidget sees every
// row through this path.
bool16 CTreeViewWidgetMgr::ApplyNodeIDToWidget(const NodeID& node, IControlView* widget,
                                               int32 message) const {
    // A row is filled afresh: the target a former node left on it goes first.
    if (InterfacePtr<ITreeNodeTargetData> target{widget, IID_ITREENODETARGETDATA}) target->Clear();
    // Subclasses get the row as its panel data, which is null when the row has none, so
    // ApplyDataToWidget must accept null.
    InterfacePtr<IPanelControlData> panel(widget, IID_IPANELCONTROLDATA);
    return ApplyDataToWidget(node, panel, message);
}

// The base fills nothing and reports success; subclasses override it to write a node's data into
// its row.
bool16 CTreeViewWidgetMgr::ApplyDataToWidget(const NodeID&, IPanelControlData*, int32) const { return kTrue; }

// `plugin` is written only on a match; an unregistered style gives kInvalidRsrcID, and
// CreateWidgetForNode then makes no row.
RsrcID CTreeViewWidgetMgr::GetStyleRsrcID(int32 style, PluginID* plugin) const {
    for (const Registration& r : registrations_) {
        if (r.style != style) continue;
        if (plugin) *plugin = r.plugin;
        return r.rsrcID;
    }
    return kInvalidRsrcID;
}

// Registering a style again replaces its resource and plug-in instead of adding an entry, so each
// style has one registration and the lookup's first match is the only one.
void CTreeViewWidgetMgr::RegisterStyleWidget(int32 style, RsrcID rsrcID, PluginID plugin) {
    for (Registration& r : registrations_) {
        if (r.style == style) {
            r = Registration{style, rsrcID, plugin};
            return;
        }
    }
    registrations_.push_back(Registration{style, rsrcID, plugin});
}

// Writes `name` into the row's text widget `textWidget`, marked not translatable so it shows
// exactly as given; a missing list or text widget does nothing.
void CTreeViewWidgetMgr::SetNodeName(IPanelControlData* widgetList, const WidgetID& textWidget,
                                     const PMString& name) const {
    if (!widgetList) return;
    InterfacePtr<ITextControlData> text(widgetList->FindWidget(textWidget, 9999), IID_ITEXTCONTROLDATA);
    if (!text) return;
    PMString shown(name);
    shown.SetTranslatable(kFalse);
    text->SetString(shown, kTrue, kFalse);
}

// Rows without target data are skipped silently; TreeNodeTargetData::Set turns a null target or a
// negative position into kNoTextPosition.
void CTreeViewWidgetMgr::SetNodeTarget(IPanelControlData* widgetList, const UIDRef& target,
                                       int32 textPosition) const {
    InterfacePtr<ITreeNodeTargetData> data(widgetList, IID_ITREENODETARGETDATA);
    if (data) data->Set(target, textPosition);
}

// Invalid nodes and trees that allow no selection are ignored. Single selection replaces the
// selection; multiple selection adds the node once. The anchor moves even when the node was
// already selected, so the next extending click ranges from here.
void CTreeViewController::Select(const NodeID& node, bool16 notify) {
    if (!node.IsValid() || mode_ == kNoSelection) return;
    if (mode_ == kSingleSelection) selected_.clear();
    if (!IsSelected(node)) selected_.push_back(node);
    anchor_ = node;
    if (notify) Notify();
}

// A node that is not selected changes nothing and sends no message; the anchor stays even when its
// own node is deselected.
void CTreeViewController::Deselect(const NodeID& node, bool16 notify) {
    auto it = std::find(selected_.begin(), selected_.end(), node);
    if (it == selected_.end()) return;
    selected_.erase(it);
    if (notify) Notify();
}

// Only a selection that held something notifies, so clearing an empty one is silent; the anchor is
// kept.
void CTreeViewController::DeselectAll(bool16 notify) {
    if (selected_.empty()) return;
    selected_.clear();
    if (notify) Notify();
}

// A linear search over the selection.
bool16 CTreeViewController::IsSelected(const NodeID& node) const {
    return std::find(selected_.begin(), selected_.end(), node) != selected_.end() ? kTrue : kFalse;
}

// Three cases, checked in order: toggle and extend apply only in multiple selection (extend also
// needs a valid anchor), and anything else, including toggle or extend in single selection, is a
// plain click that selects the node alone.
void CTreeViewController::ClickSelection(const NodeID& node, bool16 toggle, bool16 extend) {
    if (mode_ == kNoSelection || !node.IsValid()) return;
    const bool multiple = mode_ == kMultipleSelection;
    // Toggling flips this one node and keeps the rest; adding goes around Select so the selection
    // is not cleared, and moves the anchor to the added node.
    if (multiple && toggle) {
        if (IsSelected(node)) {
            Deselect(node);
        } else {
            selected_.push_back(node);
            anchor_ = node;
            Notify();
        }
        return;
    }
    if (multiple && extend && anchor_.IsValid()) {
        // The rows in tree order from the anchor to the clicked node, both included.
        std::vector<NodeID> order;
        IPMUnknown* tree = pagehost::ui::BossOf(this);
        // The lazy TreeViewMgr has widgets only for rows in view, so its order comes from
        // TreeViewNodeAt until that answers an invalid node; the size of `order` is the next index
        // to ask.
        if (pagehost::ui::IsLazyTreeView(tree)) {
            // Rows out of view count too.
            for (NodeID at = pagehost::ui::TreeViewNodeAt(tree, 0); at.IsValid();
                 at = pagehost::ui::TreeViewNodeAt(tree, static_cast<int32>(order.size())))
                order.push_back(at);
        } else {
            // Other tree managers keep a widget per row, so the panel's widgets in order are the
            // rows, each read through its node data.
            InterfacePtr<IPanelControlData> rows(this, IID_IPANELCONTROLDATA);
            for (int32 i = 0; rows && i < rows->Length(); ++i) {
                InterfacePtr<ITreeNodeIDData> data(rows->GetWidget(i), IID_ITREENODEIDDATA);
                if (data) order.push_back(data->Get());
            }
        }
        // An end can be missing from the order, e.g. when the anchor's node was collapsed away;
        // then only the clicked node is selected.
        const auto a = std::find(order.begin(), order.end(), anchor_);
        const auto b = std::find(order.begin(), order.end(), node);
        // The anchor stays put, so later extending clicks grow or shrink the range from the same
        // end: anchor on row 2, click row 5 selects rows 2 to 5, then a click on row 0 selects
        // rows 2, 1 and 0.
        const NodeID anchor = anchor_;
        selected_.clear();
        if (a != order.end() && b != order.end()) {
            // Both iterators point into the same vector, so comparing them is valid; the step
            // walks backwards when the click is above the anchor, and the loop includes both ends.
            const int step = a <= b ? 1 : -1;
            for (auto it = a;; it += step) {
                selected_.push_back(*it);
                if (it == b) break;
            }
        } else {
            selected_.push_back(node);
        }
        anchor_ = anchor;
        Notify();
        return;
    }
    // A plain click on a selected node leaves the selection as it is, with no message, when the
    // subclass's IgnoreIfNodeIsSelected answers true.
    if (IsSelected(node) && IgnoreIfNodeIsSelected()) return;
    // Clearing first makes a plain click in multiple selection leave just this node selected;
    // Select then adds it and moves the anchor.
    selected_.clear();
    Select(node);
}

// Observers hear kListSelectionChangedMessage on the controller's interface; the invalidation
// makes the tree redraw so rows repaint as selected or not.
void CTreeViewController::Notify() {
    pagehost::ui::Notify(this, kListSelectionChangedMessage, IID_ITREEVIEWCONTROLLER);
    // Rows show whether they are selected.
    pagehost::ui::NoteInvalidate(this);
}

namespace pagehost::ui {

// Attaches (true) or detaches (false) the observers of a widget; rows are attached when added and
// detached before they are removed.
void ForEachObserver(IPMUnknown* widget, bool attach);

namespace {

// Registers CTreeViewController unchanged as kTreeViewControllerImpl.
class DefaultTreeViewController : public CTreeViewController {
public:
    using CTreeViewController::CTreeViewController;
};
CREATE_PMINTERFACE(DefaultTreeViewController, kTreeViewControllerImpl);

// The base widget manager with style 0; its ApplyDataToWidget fills nothing.
class DefaultTreeViewWidgetMgr : public CTreeViewWidgetMgr {
public:
    explicit DefaultTreeViewWidgetMgr(IPMUnknown* boss) : CTreeViewWidgetMgr(boss, 0) {}
};
CREATE_PMINTERFACE(DefaultTreeViewWidgetMgr, kTreeViewWidgetMgrImpl);

// The node a row shows; TreeViewMgr sets it before filling the row, and NodeChanged,
// QueryWidgetFromNode and ClickSelection find rows by it.
class TreeNodeIDData : public CPMUnknown<ITreeNodeIDData> {
public:
    explicit TreeNodeIDData(IPMUnknown* boss) : CPMUnknown<ITreeNodeIDData>(boss) {}
    NodeID_rv Get() const override { return node_; }
    void Set(const NodeID& node) override { node_ = node; }

private:
    NodeID node_;
};
CREATE_PMINTERFACE(TreeNodeIDData, kTreeNodeIDDataImpl);

// Set keeps target and position together: a null target stores kNoTextPosition, and so does a
// negative position, e.g. Set(ref, -3) stores ref with kNoTextPosition.
class TreeNodeTargetData : public CPMUnknown<ITreeNodeTargetData> {
public:
    explicit TreeNodeTargetData(IPMUnknown* boss) : CPMUnknown<ITreeNodeTargetData>(boss) {}
    const UIDRef& GetTarget() const override { return target_; }
    int32 GetTextPosition() const override { return position_; }
    void Set(const UIDRef& target, int32 textPosition) override {
        target_ = target.IsNull() ? UIDRef::gNull : target;
        position_ = target.IsNull() || textPosition < 0 ? kNoTextPosition : textPosition;
    }
    void Clear() override {
        target_ = UIDRef::gNull;
        position_ = kNoTextPosition;
    }

private:
    UIDRef target_;
    int32 position_ = kNoTextPosition;
};
CREATE_PMINTERFACE(TreeNodeTargetData, kTreeNodeTargetDataImpl);

// A tree view as a list view over the adapter: the nodes shown (every node below an expanded
// one, in tree order, with its depth) are listed when the tree changes, but widgets exist only
// for the rows in view (the tree's height over the row height), so showing and drawing a tree
// of 100,000 nodes costs what one of twenty does. Rows out of view are still there for a
// script: each is described through one scratch row widget that is never shown.
class TreeViewMgr : public CPMUnknown<ITreeViewMgr> {
public:
    explicit TreeViewMgr(IPMUnknown* boss) : CPMUnknown<ITreeViewMgr>(boss) {}

    // With `collapse`, every mark is dropped and every node counts as closed until expanded;
    // without it the marks stay. Either way the list is rebuilt from the adapter.
    void ChangeRoot(bool16 collapse) override {
        if (collapse) {
            marks_.clear();
            collapsed_all_ = true;
        }
        Rebuild();
    }
    // Removes the rows and the list but keeps the marks, so a later ChangeRoot reopens the same
    // nodes.
    void ClearTree(bool16) override {
        ClearRows();
        shown_.clear();
        first_ = 0;
        NoteInvalidate(this);
    }
    // Refills only rows in view; rows out of view are filled when laid out or described. With
    // `recursive`, descendants found through the adapter's parents are refilled too. Places in the
    // list are not recomputed, so added or removed children need ChangeRoot.
    void NodeChanged(const NodeID& node, bool16 recursive, bool16) override {
        InterfacePtr<ITreeViewHierarchyAdapter> adapter(this, IID_ITREEVIEWHIERARCHYADAPTER);
        InterfacePtr<ITreeViewWidgetMgr> widgets(this, IID_ITREEVIEWWIDGETMGR);
        if (!adapter || !widgets) return;
        ForRows([&](IPMUnknown* row) {
            InterfacePtr<ITreeNodeIDData> data(row, IID_ITREENODEIDDATA);
            if (!data) return;
            const NodeID rowNode = data->Get();
            if (rowNode == node || (recursive && IsBelow(adapter, rowNode, node))) {
                InterfacePtr<IControlView> view(row, IID_ICONTROLVIEW);
                widgets->ApplyNodeIDToWidget(rowNode, view, 0);
            }
        });
        NoteInvalidate(this);
    }
    // Relists the whole tree, not just the node's subtree.
    void ExpandNode(const NodeID& node) override {
        Mark(node, true);
        Rebuild();
    }
    void CollapseNode(const NodeID& node) override {
        Mark(node, false);
        Rebuild();
    }
    // An explicit mark wins; an unmarked node is open unless a collapsing ChangeRoot has run. A
    // linear search over the marks.
    bool16 IsNodeExpanded(const NodeID& node) const override {
        for (const auto& [n, open] : marks_) {
            if (n == node) return open ? kTrue : kFalse;
        }
        return collapsed_all_ ? kFalse : kTrue;
    }
    // Only rows in view have widgets, so a listed node scrolled out of view gives null.
    IControlView* QueryWidgetFromNode(const NodeID& node) const override {
        IControlView* found = nullptr;
        ForRows([&](IPMUnknown* row) {
            InterfacePtr<ITreeNodeIDData> data(row, IID_ITREENODEIDDATA);
            if (!found && data && data->Get() == node) {
                InterfacePtr<IControlView> view(row, IID_ICONTROLVIEW);
                found = view.get();
            }
        });
        return found;
    }
    // Counts every listed row, in view or not.
    int32 GetNumRows() const override { return static_cast<int32>(shown_.size()); }
    // A linear search; -1 when the node is not listed, e.g. inside a closed node.
    int32 RowOf(const NodeID& node) const {
        for (size_t i = 0; i < shown_.size(); ++i) {
            if (shown_[i].node == node) return static_cast<int32>(i);
        }
        return -1;
    }

    // --- The rows as a list (UIInternal.h's tree-view functions).
    NodeID NodeAt(int32 index) const {
        // An index outside the list gives an invalid NodeID, which ends ClickSelection's walk over
        // the rows.
        return index >= 0 && index < GetNumRows() ? shown_[static_cast<size_t>(index)].node : NodeID();
    }
    int32 First() const { return first_; }
    /// Makes `first` (kept within the list) the first row in view; answers it.
    int32 ScrollTo(int32 first) {
        // Layout runs when the first row changes or the rows were cleared since the last layout;
        // scrolling to the same place otherwise builds no widgets.
        const int32 kept = Clamp(first);
        if (kept != first_ || !laidOut_) {
            first_ = kept;
            Layout();
        }
        return first_;
    }
    /// Scrolls row `index` into view (as little as it takes) and answers its widget.
    IPMUnknown* Reveal(int32 index) {
        // Example with 10 rows in view and first_ 0: index 15 scrolls to first 6, making row 15
        // the last in view, while index 3 leaves first_ at 0.
        if (index < 0 || index >= GetNumRows()) return nullptr;
        int32 first = first_;
        const int32 inView = RowsInView();
        if (index < first) first = index;
        if (index >= first + inView) first = index - inView + 1;
        ScrollTo(first);
        return RowWidget(index);
    }
    /// The widget of row `index` when it is in view, else null.
    IPMUnknown* RowWidget(int32 index) const {
        // The children are the rows in view, child 0 being row first_; e.g. with first_ 6, row 8
        // is child 2.
        InterfacePtr<IWidgetNode> node(this, UseDefaultIID());
        const int32 at = index - first_;
        if (!node || at < 0 || at >= static_cast<int32>(node->Children().size())) return nullptr;
        return node->Children()[static_cast<size_t>(at)];
    }
    /// A row widget showing row `index` as its own widget would, whether it is in view or not:
    /// its own widget when it is, else the scratch row, which belongs to the tree but is none of
    /// its children. Null when no row can be made.
    IPMUnknown* Describe(int32 index) {
        if (IPMUnknown* row = RowWidget(index)) return row;
        InterfacePtr<ITreeViewWidgetMgr> widgets(this, IID_ITREEVIEWWIDGETMGR);
        if (!widgets || index < 0 || index >= GetNumRows()) return nullptr;
        const NodeID node = shown_[static_cast<size_t>(index)].node;
        // The scratch row is made when first needed and reused for every later node. Its parent is
        // the tree, so lookups upward reach the tree, but it is not a child, so Layout and ForRows
        // never touch it.
        if (!scratch_) {
            scratch_ = InterfacePtr<IControlView>(widgets->CreateWidgetForNode(node));
            InterfacePtr<IWidgetNode> scratchNode(scratch_, UseDefaultIID());
            if (scratchNode) scratchNode->SetParentBoss(GetBoss());
        }
        if (!scratch_) return nullptr;
        // The node is set before filling, as AddRow does, and ApplyNodeIDToWidget clears the
        // target the previously described node left on it.
        InterfacePtr<ITreeNodeIDData> data(scratch_, IID_ITREENODEIDDATA);
        if (data) data->Set(node);
        widgets->ApplyNodeIDToWidget(node, scratch_, 0);
        // The same scratch boss answers every row out of view, so a caller must read it before
        // describing the next row.
        return BossOf(scratch_);
    }

private:
    // One listed row: its node and its depth, which sets its indent.
    struct Shown {
        NodeID node;
        int depth;
    };

    template <class F>
    void ForRows(F f) const {
        // The children are copied first, so `f` may add or remove rows without disturbing the
        // walk.
        InterfacePtr<IWidgetNode> node(this, UseDefaultIID());
        if (!node) return;
        const std::vector<IPMUnknown*> rows = node->Children();
        for (IPMUnknown* row : rows) f(row);
    }

    // Walks parents upward from `node`; a node is not below itself, and the guard of 10000 steps
    // ends a parent chain that loops.
    static bool IsBelow(ITreeViewHierarchyAdapter* adapter, const NodeID& node, const NodeID& ancestor) {
        NodeID at = adapter->GetParentNode(node);
        for (int guard = 0; at.IsValid() && guard < 10000; ++guard) {
            if (at == ancestor) return true;
            at = adapter->GetParentNode(at);
        }
        return false;
    }

    void Mark(const NodeID& node, bool open) {
        for (auto& [n, state] : marks_) {
            if (n == node) {
                state = open;
                return;
            }
        }
        marks_.emplace_back(node, open);
    }

    // The height of the last row laid out, else the "row-height" property, 20 by default.
    double RowHeight() const {
        return rowHeight_ > 0 ? rowHeight_ : std::atof(Prop(this, "row-height", "20").c_str());
    }
    // A tree without a height of its own shows every row.
    int32 RowsInView() const {
        InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
        const double height = view ? view->GetFrame().Height().GetValue() : 0.0;
        const double row = RowHeight();
        if (height <= 0.0 || row <= 0.0) return std::max<int32>(1, GetNumRows());
        return std::max<int32>(1, static_cast<int32>(height / row));
    }
    // Example: 100 rows with 10 in view keep first between 0 and 90; 5 rows keep it at 0.
    int32 Clamp(int32 first) const {
        return std::clamp(first, 0, std::max<int32>(0, GetNumRows() - RowsInView()));
    }

    // Observers detach before the rows go, so removed rows hear nothing more; clearing laidOut_
    // makes the next ScrollTo lay out again.
    void ClearRows() {
        ForRows([](IPMUnknown* row) { ForEachObserver(row, false); });
        RemoveChildren(GetBoss());
        laidOut_ = false;
    }

    // Registers the widget styles once, on the first rebuild that has both an adapter and a widget
    // manager. first_ is clamped so a shorter list does not leave the view past its end.
    void Rebuild() {
        ClearRows();
        shown_.clear();
        InterfacePtr<ITreeViewHierarchyAdapter> adapter(this, IID_ITREEVIEWHIERARCHYADAPTER);
        InterfacePtr<ITreeViewWidgetMgr> widgets(this, IID_ITREEVIEWWIDGETMGR);
        if (adapter && widgets) {
            if (!registered_) {
                widgets->RegisterStyles();
                registered_ = true;
            }
            const NodeID root = adapter->GetRootNode();
            if (root.IsValid()) {
                // The root gets a row only when "show-root" is "true"; otherwise its children sit
                // at depth 0.
                if (Prop(this, "show-root") == "true") {
                    shown_.push_back(Shown{root, 0});
                    if (IsNodeExpanded(root)) List(adapter, root, 1);
                } else {
                    List(adapter, root, 0);
                }
            }
        }
        first_ = Clamp(first_);
        Layout();
    }

    // Nodes deeper than 64 levels are not listed; invalid children are skipped, and childless
    // nodes are not descended whatever their marks.
    void List(ITreeViewHierarchyAdapter* adapter, const NodeID& node, int depth) {
        if (depth > 64) return;
        const int32 count = adapter->GetNumChildren(node);
        for (int32 i = 0; i < count; ++i) {
            const NodeID child = adapter->GetNthChild(node, i);
            if (!child.IsValid()) continue;
            shown_.push_back(Shown{child, depth});
            if (adapter->GetNumChildren(child) > 0 && IsNodeExpanded(child)) List(adapter, child, depth + 1);
        }
    }

    // Makes the widgets of the rows in view, and only those.
    void Layout() {
        // Every row widget is discarded and the rows in view are built afresh, so each scroll
        // builds RowsInView widgets.
        ClearRows();
        laidOut_ = true;
        InterfacePtr<ITreeViewWidgetMgr> widgets(this, IID_ITREEVIEWWIDGETMGR);
        if (widgets) {
            double top = 0.0;
            // Example: 25 rows, first_ 20, 10 in view: rows 20 to 24.
            const int32 last = std::min(GetNumRows(), first_ + RowsInView());
            for (int32 i = first_; i < last; ++i) AddRow(widgets, shown_[static_cast<size_t>(i)], top);
        }
        NoteInvalidate(this);
    }

    // A row whose widget fails to build is skipped, so the rows after it move up. The row's own
    // frame height wins over "row-height" and is kept as rowHeight_ for RowsInView.
    void AddRow(ITreeViewWidgetMgr* widgets, const Shown& shown, double& top) {
        InterfacePtr<IControlView> row(widgets->CreateWidgetForNode(shown.node));
        if (!row) return;
        InterfacePtr<ITreeNodeIDData> data(row, IID_ITREENODEIDDATA);
        if (data) data->Set(shown.node);
        // Rows stack downwards; the indent shows the depth.
        const double indent = std::atof(Prop(this, "indent", "16").c_str());
        const PMRect frame = row->GetFrame();
        const double height = frame.Height() > 0 ? frame.Height().GetValue()
                                                 : std::atof(Prop(this, "row-height", "20").c_str());
        rowHeight_ = height;
        // Example: indent 16, depth 2 and a row 150 wide give left 32 and right 182.
        row->SetFrame(
            PMRect(indent * shown.depth, top, indent * shown.depth + frame.Width().GetValue(), top + height),
            kFalse);
        top += height;
        // The row becomes a child before it is filled and observed, so ApplyDataToWidget and the
        // observers find it in the tree.
        AppendChild(GetBoss(), row);
        widgets->ApplyNodeIDToWidget(shown.node, row, 0);
        ForEachObserver(BossOf(row), true);
    }

    // Open or closed marks set by ExpandNode and CollapseNode, one per node; unmarked nodes follow
    // collapsed_all_.
    std::vector<std::pair<NodeID, bool>> marks_;
    bool collapsed_all_ = false;
    bool registered_ = false;
    // Every listed row in tree order; the rows in view are shown_ from first_ on.
    std::vector<Shown> shown_;
    int32 first_ = 0;
    bool laidOut_ = false;
    double rowHeight_ = 0.0;
    InterfacePtr<IControlView> scratch_;
};
CREATE_PMINTERFACE(TreeViewMgr, kTreeViewMgrImpl);

// Null for a tree whose manager is another class; the functions below then answer -1, null or an
// invalid node.
TreeViewMgr* LazyTree(IPMUnknown* tree) {
    InterfacePtr<ITreeViewMgr> mgr(tree, IID_ITREEVIEWMGR);
    return dynamic_cast<TreeViewMgr*>(mgr.get());
}

}  // namespace

bool IsLazyTreeView(IPMUnknown* widget) { return LazyTree(widget) != nullptr; }

NodeID TreeViewNodeAt(IPMUnknown* tree, int32 index) {
    TreeViewMgr* mgr = LazyTree(tree);
    return mgr ? mgr->NodeAt(index) : NodeID();
}

int32 ScrollTreeView(IPMUnknown* tree, int32 first) {
    TreeViewMgr* mgr = LazyTree(tree);
    return mgr ? mgr->ScrollTo(first) : -1;
}

IPMUnknown* RevealTreeViewRow(IPMUnknown* tree, int32 index) {
    TreeViewMgr* mgr = LazyTree(tree);
    return mgr ? mgr->Reveal(index) : nullptr;
}

int32 TreeViewRowOf(IPMUnknown* tree, const NodeID& node) {
    TreeViewMgr* mgr = LazyTree(tree);
    return mgr ? mgr->RowOf(node) : -1;
}

// Rows out of view all come back as the same scratch boss, refilled on each call.
IPMUnknown* DescribeTreeViewRow(IPMUnknown* tree, int32 index) {
    TreeViewMgr* mgr = LazyTree(tree);
    return mgr ? mgr->Describe(index) : nullptr;
}
}  // namespace pagehost::ui
