// The widget tree: the node that keeps a widget's place in its tree, the widget parent and the
// panel data, and the helpers every widget uses (notifying, redraw counts, properties, children,
// frame bindings). What a person does to widgets (clicks, typing) is in Interaction.cpp.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "ui/CControlView.h"
#include "object/CPMUnknown.h"
#include "object/FactoryEntry.h"
#include "ui/IBooleanControlData.h"
#include "ui/ICounterControlData.h"
#include "ui/IDropDownListController.h"
#include "ui/IListBoxController.h"
#include "ui/IListRefill.h"
#include "ui/INudgeData.h"
#include "stream/IPMStream.h"
#include "ui/IPanelControlData.h"
#include "subject/ISubject.h"
#include "ui/IStringListControlData.h"
#include "ui/ITextControlData.h"
#include "ui/ITextValue.h"
#include "ui/ITriStateControlData.h"
#include "ui/IUIFontSpec.h"
#include "ui/IWidgetParent.h"
#include "object/HostIDs.h"
#include "object/InterfacePtr.h"
#include "ui/UIInternal.h"
#include "resource/WidgetKinds.h"

namespace pagehost::ui {

// Does nothing when the widget has no ISubject.
void Notify(const IPMUnknown* widget, ClassID change, PMIID protocol, void* data) {
    InterfacePtr<ISubject> subject(widget, IID_ISUBJECT);
    if (subject) subject->Change(change, protocol, data);
}

// Bumps the count that DescribeWidget reports as `invalidations`; a widget without a node is not
// counted.
void NoteInvalidate(const IPMUnknown* widget) {
    InterfacePtr<IWidgetNode> node(widget, UseDefaultIID());
    if (node) node->NoteInvalidated();
}

// Querying IID_IUNKNOWN gives the boss with a new reference, which is released at once, so the
// result is a borrowed pointer. Children lists and parent links store bosses, so any interface of
// the same widget compares equal through this call. A null argument gives null.
IPMUnknown* BossOf(const IPMUnknown* any) {
    if (!any) return nullptr;
    IPMUnknown* boss = any->QueryInterface(IID_IUNKNOWN);
    if (boss) boss->Release();  // the boss lives as long as `any` does
    return boss;
}

// Gives `fallback` both when the widget has no node and when the property is not set.
std::string Prop(const IPMUnknown* widget, const std::string& name, const std::string& fallback) {
    InterfacePtr<IWidgetNode> node(widget, UseDefaultIID());
    if (!node) return fallback;
    const auto it = node->Props().find(name);
    return it == node->Props().end() ? fallback : it->second;
}

// Translates a copy; the text passed in is left unchanged.
PMString Shown(const PMString& text) {
    PMString shown(text);
    shown.Translate();
    return shown;
}

// Both widgets need a node, or nothing happens. The parent's list holds one reference to the
// child, taken here, and the release happens in RemoveChildren, RemoveWidget or ~WidgetNode.
void AppendChild(IPMUnknown* parent, IPMUnknown* child) {
    InterfacePtr<IWidgetNode> node(parent, UseDefaultIID());
    InterfacePtr<IWidgetNode> childNode(child, UseDefaultIID());
    if (!node || !childNode) return;
    child->AddRef();
    node->Children().push_back(BossOf(child));
    childNode->SetParentBoss(BossOf(parent));
}

void RemoveChildren(IPMUnknown* parent) {
    InterfacePtr<IWidgetNode> node(parent, UseDefaultIID());
    if (!node) return;
    std::vector<IPMUnknown*> children;
    // Swapped out first, so the node's list is already empty while the releases run.
    children.swap(node->Children());
    for (IPMUnknown* child : children) {
        InterfacePtr<IWidgetNode> childNode(child, UseDefaultIID());
        if (childNode) childNode->SetParentBoss(nullptr);
        child->Release();
    }
}

// Only direct children move. A child bound right shifts by `dw` unless it is also bound left, in
// which case it stretches. Example, dw=30: right alone turns 10..50 into 40..80; left|right turns
// 10..50 into 10..80. Bottom and top work the same way with `dh`. SetFrame is called only when the
// frame actually changed.
void FollowParentResize(const IPMUnknown* parent, PMReal dw, PMReal dh, bool16 invalidate) {
    InterfacePtr<IWidgetNode> node(parent, UseDefaultIID());
    if (!node) return;
    const std::vector<IPMUnknown*> children = node->Children();
    for (IPMUnknown* child : children) {
        InterfacePtr<IControlView> view(child, IID_ICONTROLVIEW);
        if (!view) continue;
        const int32 bind = view->GetFrameBinding();
        PMRect frame = view->GetFrame();
        if (bind & IControlView::kBindRight) {
            if (!(bind & IControlView::kBindLeft)) frame.Left(frame.Left() + dw);
            frame.Right(frame.Right() + dw);
        }
        if (bind & IControlView::kBindBottom) {
            if (!(bind & IControlView::kBindTop)) frame.Top(frame.Top() + dh);
            frame.Bottom(frame.Bottom() + dh);
        }
        if (frame != view->GetFrame()) view->SetFrame(frame, invalidate);
    }
}

// "all" must match exactly. Any other text is read as edge names split by `|`, with unknown names
// and names with blanks ignored: "left|right" sets left and right, "left | top" sets nothing, and
// "" gives kBindNone. The `<=` lets the last part, even an empty one, be read; `at` then passes
// the end and the loop stops.
int32 ParseFrameBinding(const std::string& text) {
    if (text == "all") return IControlView::kBindAll;
    int32 bind = IControlView::kBindNone;
    size_t at = 0;
    while (at <= text.size()) {
        size_t end = text.find('|', at);
        if (end == std::string::npos) end = text.size();
        const std::string edge = text.substr(at, end - at);
        if (edge == "left") bind |= IControlView::kBindLeft;
        if (edge == "top") bind |= IControlView::kBindTop;
        if (edge == "right") bind |= IControlView::kBindRight;
        if (edge == "bottom") bind |= IControlView::kBindBottom;
        at = end + 1;
    }
    return bind;
}

namespace {

// Holds a widget's place in its tree: each child in `children_` carries one reference, while
// `parent_` is a plain back pointer that holds none.
class WidgetNode : public CPMUnknown<IWidgetNode> {
public:
    explicit WidgetNode(IPMUnknown* boss) : CPMUnknown<IWidgetNode>(boss) {}
    // Also releases the one reference that this node holds on each child.
    ~WidgetNode() override {
        // A child someone else still holds must not keep a pointer to this dying parent.
        for (IPMUnknown* child : children_) {
            InterfacePtr<IWidgetNode> node(child, UseDefaultIID());
            if (node) node->SetParentBoss(nullptr);
            child->Release();
        }
    }
    IPMUnknown* GetParentBoss() const override { return parent_; }
    void SetParentBoss(IPMUnknown* parent) override { parent_ = parent; }
    std::vector<IPMUnknown*>& Children() override { return children_; }
    const std::string& Kind() const override { return kind_; }
    void SetKind(const std::string& kind) override { kind_ = kind; }
    std::map<std::string, std::string>& Props() override { return props_; }
    int32 Invalidations() const override { return invalidations_; }
    void NoteInvalidated() override { ++invalidations_; }
    PluginID GetPlugin() const override { return plugin_; }
    void SetPlugin(PluginID plugin) override { plugin_ = plugin; }

private:
    IPMUnknown* parent_ = nullptr;
    std::vector<IPMUnknown*> children_;
    std::string kind_ = res::WidgetKindName(res::WidgetKind::Custom);
    std::map<std::string, std::string> props_;
    // Counts NoteInvalidated calls; nothing here resets it.
    int32 invalidations_ = 0;
    PluginID plugin_;
};
CREATE_PMINTERFACE(WidgetNode, kWidgetNodeImpl);

// GetParent hands back a new reference that the caller must release. QueryParentFor starts at the
// parent, not the widget itself, and climbs until some ancestor answers `iid`, returning that
// interface with the reference from QueryInterface.
class WidgetParent : public CPMUnknown<IWidgetParent> {
public:
    explicit WidgetParent(IPMUnknown* boss) : CPMUnknown<IWidgetParent>(boss) {}
    IPMUnknown* GetParent() const override {
        InterfacePtr<IWidgetNode> node(this, UseDefaultIID());
        IPMUnknown* parent = node ? node->GetParentBoss() : nullptr;
        if (parent) parent->AddRef();
        return parent;
    }
    IPMUnknown* QueryParentFor(const PMIID& iid) const override {
        InterfacePtr<IWidgetNode> node(this, UseDefaultIID());
        IPMUnknown* at = node ? node->GetParentBoss() : nullptr;
        while (at) {
            if (IPMUnknown* found = at->QueryInterface(iid)) return found;
            InterfacePtr<IWidgetNode> up(at, UseDefaultIID());
            at = up ? up->GetParentBoss() : nullptr;
        }
        return nullptr;
    }
};
CREATE_PMINTERFACE(WidgetParent, kWidgetParentImpl);

// The pointer stays usable after the InterfacePtr releases its reference only because the tree
// holds one on the widget.
IControlView* ViewOf(IPMUnknown* boss) {
    InterfacePtr<IControlView> view(boss, IID_ICONTROLVIEW);
    return view.get();  // the tree holds the widget
}

class PanelControlData : public CPMUnknown<IPanelControlData> {
public:
    explicit PanelControlData(IPMUnknown* boss) : CPMUnknown<IPanelControlData>(boss) {}

    IControlView* FindWidget(const WidgetID& id, int32 depth) const override {
        // A panel looked up by its own widget ID is asked for that ID again by the code that
        // found it (messages sent to a panel's widget): the panel's own view answers first.
        IControlView* own = ViewOf(GetBoss());
        if (own && own->GetWidgetID() == id) return own;
        // Among the descendants, `depth` counts levels: 1 searches only the direct children.
        return Find(GetBoss(), id, depth);
    }
    int32 Length() const override {
        InterfacePtr<IWidgetNode> node(this, UseDefaultIID());
        return node ? static_cast<int32>(node->Children().size()) : 0;
    }
    IControlView* GetWidget(int32 index) const override {
        InterfacePtr<IWidgetNode> node(this, UseDefaultIID());
        if (!node || index < 0 || index >= static_cast<int32>(node->Children().size())) return nullptr;
        return ViewOf(node->Children()[static_cast<size_t>(index)]);
    }
    // Compares bosses, so any interface of a child is found; gives -1 when the view is not a child
    // here.
    int32 GetIndex(const IControlView* view) const override {
        InterfacePtr<IWidgetNode> node(this, UseDefaultIID());
        IPMUnknown* boss = BossOf(view);
        if (!node || !boss) return -1;
        const auto& children = node->Children();
        const auto it = std::find(children.begin(), children.end(), boss);
        return it == children.end() ? -1 : static_cast<int32>(it - children.begin());
    }
    // An `at` that is negative or past the end appends. Example: with 3 children, `at` 1 inserts
    // before the second child. The list takes its own reference on the new child.
    void AddWidget(IControlView* view, int32 at, bool16 invalidate) override {
        InterfacePtr<IWidgetNode> node(this, UseDefaultIID());
        InterfacePtr<IWidgetNode> childNode(view, UseDefaultIID());
        if (!node || !childNode) return;
        IPMUnknown* child = BossOf(view);
        child->AddRef();
        auto& children = node->Children();
        if (at < 0 || at >= static_cast<int32>(children.size()))
            children.push_back(child);
        else
            children.insert(children.begin() + at, child);
        childNode->SetParentBoss(GetBoss());
        if (invalidate) NoteInvalidate(this);
    }
    void RemoveWidget(int32 index, bool16 invalidate) override {
        InterfacePtr<IWidgetNode> node(this, UseDefaultIID());
        if (!node || index < 0 || index >= static_cast<int32>(node->Children().size())) return;
        IPMUnknown* child = node->Children()[static_cast<size_t>(index)];
        // Erased before the release, so the list never holds a pointer to a child that the release
        // may destroy.
        node->Children().erase(node->Children().begin() + index);
        InterfacePtr<IWidgetNode> childNode(child, UseDefaultIID());
        if (childNode) childNode->SetParentBoss(nullptr);
        child->Release();
        if (invalidate) NoteInvalidate(this);
    }
    void ReleaseAll(bool16 invalidate) override {
        // Shares RemoveChildren, so each child is unlinked from its parent and released once.
        RemoveChildren(GetBoss());
        if (invalidate) NoteInvalidate(this);
    }

private:
    // A depth of 0 or less finds nothing. Each child is checked, then its subtree is searched,
    // before the next sibling is tried.
    static IControlView* Find(IPMUnknown* at, const WidgetID& id, int32 depth) {
        if (depth <= 0) return nullptr;
        InterfacePtr<IWidgetNode> node(at, UseDefaultIID());
        if (!node) return nullptr;
        for (IPMUnknown* child : node->Children()) {
            IControlView* view = ViewOf(child);
            if (view && view->GetWidgetID() == id) return view;
            if (IControlView* found = Find(child, id, depth - 1)) return found;
        }
        return nullptr;
    }
};
CREATE_PMINTERFACE(PanelControlData, kPanelControlDataImpl);

}  // namespace
}  // namespace pagehost::ui
