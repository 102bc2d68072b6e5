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
#include "ui/UIInternal.h"

const NodeID kInvalidNodeID;

int32 UIDNodeID::Compare(const NodeIDClass* other) const {
    const uint32 mine = uid_.Get();
    const uint32 theirs = static_cast<const UIDNodeID*>(other)->uid_.Get();
    return mine == theirs ? 0 : (mine < theirs ? -1 : 1);
}

void UIDNodeID::Read(IPMStream* stream) {
    uint32 value = 0;
    stream->XferInt32(value);
    uid_ = UID(value);
}

void UIDNodeID::Write(IPMStream* stream) const {
    uint32 value = uid_.Get();
    stream->XferInt32(value);
}

PMString UIDNodeID::GetDescription() const {
    PMString text;
    text.AppendNumber(uid_.Get());
    return text;
}

NodeID_rv ListTreeViewAdapter::GetParentNode(const NodeID& node) const {
    return node == GetRootNode() ? kInvalidNodeID : GetRootNode();
}

int32 ListTreeViewAdapter::GetNumChildren(const NodeID& node) const {
    return node == GetRootNode() ? GetNumListElements() : 0;
}

NodeID_rv ListTreeViewAdapter::GetNthChild(const NodeID& node, const int32& nth) const {
    if (!(node == GetRootNode()) || nth < 0 || nth >= GetNumListElements()) return kInvalidNodeID;
    return GetListElement(nth);
}

int32 ListTreeViewAdapter::GetChildIndex(const NodeID& parent, const NodeID& child) const {
    if (!(parent == GetRootNode())) return -1;
    for (int32 i = 0; i < GetNumListElements(); ++i) {
        if (GetListElement(i) == child) return i;
    }
    return -1;
}

IControlView* CTreeViewWidgetMgr::CreateWidgetForNode(const NodeID&) const {
    const int32 style = std::atoi(pagehost::ui::Prop(this, "style", std::to_string(style_)).c_str());
    PluginID plugin;
    const RsrcID rsrc = GetStyleRsrcID(style, &plugin);
    std::string error;
    const pagehost::res::View* view = rsrc.IsValid() ? pagehost::ui::FindView(plugin, rsrc, error) : nullptr;
    if (!view) return nullptr;
    InterfacePtr<IPMUnknown> row(pagehost::ui::BuildWidgetTree(plugin, view->root, true, error));
    return row ? static_cast<IControlView*>(row->QueryInterface(IID_ICONTROLVIEW)) : nullptr;
}

bool16 CTreeViewWidgetMgr::ApplyNodeIDToWidget(const NodeID& node, IControlView* widget,
                                               int32 message) const {
    InterfacePtr<IPanelControlData> panel(widget, IID_IPANELCONTROLDATA);
    return ApplyDataToWidget(node, panel, message);
}

bool16 CTreeViewWidgetMgr::ApplyDataToWidget(const NodeID&, IPanelControlData*, int32) const { return kTrue; }

RsrcID CTreeViewWidgetMgr::GetStyleRsrcID(int32 style, PluginID* plugin) const {
    for (const Registration& r : registrations_) {
        if (r.style != style) continue;
        if (plugin) *plugin = r.plugin;
        return r.rsrcID;
    }
    return kInvalidRsrcID;
}

void CTreeViewWidgetMgr::RegisterStyleWidget(int32 style, RsrcID rsrcID, PluginID plugin) {
    for (Registration& r : registrations_) {
        if (r.style == style) {
            r = Registration{style, rsrcID, plugin};
            return;
        }
    }
    registrations_.push_back(Registration{style, rsrcID, plugin});
}

void CTreeViewWidgetMgr::SetNodeName(IPanelControlData* widgetList, const WidgetID& textWidget,
                                     const PMString& name) const {
    if (!widgetList) return;
    InterfacePtr<ITextControlData> text(widgetList->FindWidget(textWidget, 9999), IID_ITEXTCONTROLDATA);
    if (!text) return;
    PMString shown(name);
    shown.SetTranslatable(kFalse);
    text->SetString(shown, kTrue, kFalse);
}

void CTreeViewController::Select(const NodeID& node, bool16 notify) {
    if (!node.IsValid() || mode_ == kNoSelection) return;
    if (mode_ == kSingleSelection) selected_.clear();
    if (!IsSelected(node)) selected_.push_back(node);
    anchor_ = node;
    if (notify) Notify();
}

void CTreeViewController::Deselect(const NodeID& node, bool16 notify) {
    auto it = std::find(selected_.begin(), selected_.end(), node);
    if (it == selected_.end()) return;
    selected_.erase(it);
    if (notify) Notify();
}

void CTreeViewController::DeselectAll(bool16 notify) {
    if (selected_.empty()) return;
    selected_.clear();
    if (notify) Notify();
}

bool16 CTreeViewController::IsSelected(const NodeID& node) const {
    return std::find(selected_.begin(), selected_.end(), node) != selected_.end() ? kTrue : kFalse;
}

void CTreeViewController::ClickSelection(const NodeID& node, bool16 toggle, bool16 extend) {
    if (mode_ == kNoSelection || !node.IsValid()) return;
    const bool multiple = mode_ == kMultipleSelection;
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
        InterfacePtr<IPanelControlData> rows(this, IID_IPANELCONTROLDATA);
        std::vector<NodeID> order;
        for (int32 i = 0; rows && i < rows->Length(); ++i) {
            InterfacePtr<ITreeNodeIDData> data(rows->GetWidget(i), IID_ITREENODEIDDATA);
            if (data) order.push_back(data->Get());
        }
        const auto a = std::find(order.begin(), order.end(), anchor_);
        const auto b = std::find(order.begin(), order.end(), node);
        const NodeID anchor = anchor_;
        selected_.clear();
        if (a != order.end() && b != order.end()) {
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
    if (IsSelected(node) && IgnoreIfNodeIsSelected()) return;
    selected_.clear();
    Select(node);
}

void CTreeViewController::Notify() {
    pagehost::ui::Notify(this, kListSelectionChangedMessage, IID_ITREEVIEWCONTROLLER);
    // Rows show whether they are selected.
    pagehost::ui::NoteInvalidate(this);
}

namespace pagehost::ui {

void ForEachObserver(IPMUnknown* widget, bool attach);

namespace {

class DefaultTreeViewController : public CTreeViewController {
public:
    using CTreeViewController::CTreeViewController;
};
CREATE_PMINTERFACE(DefaultTreeViewController, kTreeViewControllerImpl);

class DefaultTreeViewWidgetMgr : public CTreeViewWidgetMgr {
public:
    explicit DefaultTreeViewWidgetMgr(IPMUnknown* boss) : CTreeViewWidgetMgr(boss, 0) {}
};
CREATE_PMINTERFACE(DefaultTreeViewWidgetMgr, kTreeViewWidgetMgrImpl);

class TreeNodeIDData : public CPMUnknown<ITreeNodeIDData> {
public:
    explicit TreeNodeIDData(IPMUnknown* boss) : CPMUnknown<ITreeNodeIDData>(boss) {}
    NodeID_rv Get() const override { return node_; }
    void Set(const NodeID& node) override { node_ = node; }

private:
    NodeID node_;
};
CREATE_PMINTERFACE(TreeNodeIDData, kTreeNodeIDDataImpl);

class TreeViewMgr : public CPMUnknown<ITreeViewMgr> {
public:
    explicit TreeViewMgr(IPMUnknown* boss) : CPMUnknown<ITreeViewMgr>(boss) {}

    void ChangeRoot(bool16 collapse) override {
        if (collapse) {
            marks_.clear();
            collapsed_all_ = true;
        }
        Rebuild();
    }
    void ClearTree(bool16) override {
        ForRows([](IPMUnknown* row) { ForEachObserver(row, false); });
        RemoveChildren(GetBoss());
        NoteInvalidate(this);
    }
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
    void ExpandNode(const NodeID& node) override {
        Mark(node, true);
        Rebuild();
    }
    void CollapseNode(const NodeID& node) override {
        Mark(node, false);
        Rebuild();
    }
    bool16 IsNodeExpanded(const NodeID& node) const override {
        for (const auto& [n, open] : marks_) {
            if (n == node) return open ? kTrue : kFalse;
        }
        return collapsed_all_ ? kFalse : kTrue;
    }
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
    int32 GetNumRows() const override {
        InterfacePtr<IWidgetNode> node(this, UseDefaultIID());
        return node ? static_cast<int32>(node->Children().size()) : 0;
    }

private:
    template <class F>
    void ForRows(F f) const {
        InterfacePtr<IWidgetNode> node(this, UseDefaultIID());
        if (!node) return;
        const std::vector<IPMUnknown*> rows = node->Children();
        for (IPMUnknown* row : rows) f(row);
    }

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

    void Rebuild() {
        ClearTree(kTrue);
        InterfacePtr<ITreeViewHierarchyAdapter> adapter(this, IID_ITREEVIEWHIERARCHYADAPTER);
        InterfacePtr<ITreeViewWidgetMgr> widgets(this, IID_ITREEVIEWWIDGETMGR);
        if (!adapter || !widgets) return;
        if (!registered_) {
            widgets->RegisterStyles();
            registered_ = true;
        }
        const bool showRoot = Prop(this, "show-root") == "true";
        rowTop_ = 0.0;
        const NodeID root = adapter->GetRootNode();
        if (!root.IsValid()) return;
        if (showRoot) {
            AddRow(adapter, widgets, root, 0);
            if (IsNodeExpanded(root)) AddChildren(adapter, widgets, root, 1);
        } else {
            AddChildren(adapter, widgets, root, 0);
        }
    }

    void AddChildren(ITreeViewHierarchyAdapter* adapter, ITreeViewWidgetMgr* widgets, const NodeID& node,
                     int depth) {
        if (depth > 64) return;
        const int32 count = adapter->GetNumChildren(node);
        for (int32 i = 0; i < count; ++i) {
            const NodeID child = adapter->GetNthChild(node, i);
            if (!child.IsValid()) continue;
            AddRow(adapter, widgets, child, depth);
            if (adapter->GetNumChildren(child) > 0 && IsNodeExpanded(child))
                AddChildren(adapter, widgets, child, depth + 1);
        }
    }

    void AddRow(ITreeViewHierarchyAdapter*, ITreeViewWidgetMgr* widgets, const NodeID& node, int depth) {
        InterfacePtr<IControlView> row(widgets->CreateWidgetForNode(node));
        if (!row) return;
        InterfacePtr<ITreeNodeIDData> data(row, IID_ITREENODEIDDATA);
        if (data) data->Set(node);
        // Rows stack downwards; the indent shows the depth.
        const double indent = std::atof(Prop(this, "indent", "16").c_str());
        const PMRect frame = row->GetFrame();
        const double height = frame.Height() > 0 ? frame.Height().GetValue()
                                                 : std::atof(Prop(this, "row-height", "20").c_str());
        row->SetFrame(
            PMRect(indent * depth, rowTop_, indent * depth + frame.Width().GetValue(), rowTop_ + height),
            kFalse);
        rowTop_ += height;
        AppendChild(GetBoss(), row);
        widgets->ApplyNodeIDToWidget(node, row, 0);
        ForEachObserver(BossOf(row), true);
    }

    std::vector<std::pair<NodeID, bool>> marks_;
    bool collapsed_all_ = false;
    bool registered_ = false;
    double rowTop_ = 0.0;
};
CREATE_PMINTERFACE(TreeViewMgr, kTreeViewMgrImpl);

}  // namespace
}  // namespace pagehost::ui
