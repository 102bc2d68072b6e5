/*
 * Connects the tree data to the tree view widgets. Both hierarchy adapters unwrap a node ID's
 * single int32 and query the IVelumoOverrideTreeViewData of the same boss. The override adapter
 * treats the value as an index and lists only shown children, while the export styles adapter
 * treats it as a UID key and passes child queries straight to the data. The widget manager fills
 * each row's tri-state box and label from the data. The check box observer writes a click back
 * through SetCheckState and refreshes the tree from its root.
 */
#include "VelumoTreeViews.h"

#include "IControlView.h"
#include "IPanelControlData.h"
#include "ISubject.h"
#include "ITreeViewMgr.h"
#include "ITriStateControlData.h"
#include "IVelumoOverrideTreeViewData.h"
#include "IWidgetParent.h"
#include "InterfacePtr.h"
#include "UIIDs.h"
#include "VelumoTreeData.h"

namespace {

// Queries the data on the same boss as tree, and the result may be null.
InterfacePtr<IVelumoOverrideTreeViewData> Data(const IPMUnknown* tree) {
    return InterfacePtr<IVelumoOverrideTreeViewData>(tree, IID_IVELUMOOVERRIDETREEVIEWDATA);
}

/// The node's value; false for a node of another type.
bool Value(const NodeID& node, int32& value) {
    TreeNodePtr<VelumoOverrideNodeID> ours(node);
    if (!ours) return false;
    value = ours->Get();
    return true;
}

/// The shown children of `parent`, in index order, up to `limit` (the n-th one's index when
/// `limit` is reached; the count otherwise).
int32 ShownChildren(const IVelumoOverrideTreeViewData* data, int32 parent, int32 below, int32* nth = nullptr,
                    int32 wanted = -1) {
    // Walks indices 0 to below - 1, counting a node only when its parent is parent and it is
    // shown. If node 1's children are 2 to 13 and 3 is hidden, a wanted of 1 yields index 4.
    int32 count = 0;
    for (int32 i = 0; i < below; ++i) {
        if (data->GetParent(i) != parent || !data->IsShown(i)) continue;
        // Returns before counting, so the wanted child's own index is reported; nth is untouched
        // when there are fewer shown children.
        if (nth && count == wanted) {
            *nth = i;
            return count;
        }
        ++count;
    }
    return count;
}

}  // namespace

NodeID_rv VelumoOverrideTreeViewHierarchyAdapter::GetRootNode() const {
    // When the data exists, the root is index 0, the table's root node.
    return Data(this) ? VelumoOverrideNodeID::Create(0) : kInvalidNodeID;
}

NodeID_rv VelumoOverrideTreeViewHierarchyAdapter::GetParentNode(const NodeID& node) const {
    InterfacePtr<IVelumoOverrideTreeViewData> data(Data(this));
    int32 value = 0;
    // Values outside the data are rejected before GetParent is asked.
    if (!data || !Value(node, value) || value < 0 || value >= data->CountNodes()) return kInvalidNodeID;
    const int32 parent = data->GetParent(value);
    // The root's parent, -1, becomes an invalid ID, which ends a walk up.
    return parent >= 0 ? VelumoOverrideNodeID::Create(parent) : kInvalidNodeID;
}

int32 VelumoOverrideTreeViewHierarchyAdapter::GetNumChildren(const NodeID& node) const {
    InterfacePtr<IVelumoOverrideTreeViewData> data(Data(this));
    int32 value = 0;
    if (!data || !Value(node, value)) return 0;
    return ShownChildren(data.get(), value, data->CountNodes());
}

NodeID_rv VelumoOverrideTreeViewHierarchyAdapter::GetNthChild(const NodeID& node, const int32& nth) const {
    InterfacePtr<IVelumoOverrideTreeViewData> data(Data(this));
    int32 value = 0;
    if (!data || !Value(node, value)) return kInvalidNodeID;
    int32 index = -1;
    ShownChildren(data.get(), value, data->CountNodes(), &index, nth);
    // index stays -1 when nth is past the shown children, which gives an invalid ID.
    return index >= 0 ? VelumoOverrideNodeID::Create(index) : kInvalidNodeID;
}

int32 VelumoOverrideTreeViewHierarchyAdapter::GetChildIndex(const NodeID& parent, const NodeID& child) const {
    InterfacePtr<IVelumoOverrideTreeViewData> data(Data(this));
    int32 p = 0, c = 0;
    if (!data || !Value(parent, p) || !Value(child, c) || c >= data->CountNodes()) return 0;
    // Counting the shown siblings below child's index gives its position among the shown ones.
    return ShownChildren(data.get(), p, c);
}

// -1 is a value that no index node carries.
NodeID_rv VelumoOverrideTreeViewHierarchyAdapter::GetGenericNodeID() const {
    return VelumoOverrideNodeID::Create(-1);
}

NodeID_rv VelumoExportStylesTreeViewHierarchyAdapter::GetRootNode() const {
    // The root is rebuilt from the current mode and workspace on each call, giving the same key
    // the style data gave its top node.
    const UID root = velumo::ReportStyleRoot(velumo::ReportMode(this));
    if (!Data(this) || root == kInvalidUID) return kInvalidNodeID;
    return VelumoOverrideNodeID::Create(static_cast<int32>(root.Get()));
}

NodeID_rv VelumoExportStylesTreeViewHierarchyAdapter::GetParentNode(const NodeID& node) const {
    InterfacePtr<IVelumoOverrideTreeViewData> data(Data(this));
    int32 value = 0;
    if (!data || !Value(node, value)) return kInvalidNodeID;
    const int32 parent = data->GetParent(value);
    return parent >= 0 ? VelumoOverrideNodeID::Create(parent) : kInvalidNodeID;
}

int32 VelumoExportStylesTreeViewHierarchyAdapter::GetNumChildren(const NodeID& node) const {
    InterfacePtr<IVelumoOverrideTreeViewData> data(Data(this));
    int32 value = 0;
    return data && Value(node, value) ? data->CountChildren(value) : 0;
}

NodeID_rv VelumoExportStylesTreeViewHierarchyAdapter::GetNthChild(const NodeID& node,
                                                                  const int32& nth) const {
    InterfacePtr<IVelumoOverrideTreeViewData> data(Data(this));
    int32 value = 0;
    if (!data || !Value(node, value)) return kInvalidNodeID;
    return VelumoOverrideNodeID::Create(data->GetNthChild(value, nth));
}

int32 VelumoExportStylesTreeViewHierarchyAdapter::GetChildIndex(const NodeID& parent,
                                                                const NodeID& child) const {
    InterfacePtr<IVelumoOverrideTreeViewData> data(Data(this));
    int32 p = 0, c = 0;
    return data && Value(parent, p) && Value(child, c) ? data->GetChildIndex(p, c) : 0;
}

NodeID_rv VelumoExportStylesTreeViewHierarchyAdapter::GetGenericNodeID() const {
    return VelumoOverrideNodeID::Create(-1);
}

void VelumoTreeViewWidgetMgr::RegisterStyles() { RegisterStyleWidget(rowStyle_, row_, kVelumoPluginID); }

bool16 VelumoTreeViewWidgetMgr::ApplyDataToWidget(const NodeID& node, IPanelControlData* widgetList,
                                                  int32) const {
    int32 value = 0;
    InterfacePtr<IVelumoOverrideTreeViewData> data(Data(this));
    // Returns kTrue on every path, including when the row could not be filled.
    if (!Value(node, value) || !data || !widgetList) return kTrue;
    InterfacePtr<ITriStateControlData> box(widgetList->FindWidget(checkBox_, kVelumoWidgetSearchDepth),
                                           IID_ITRISTATECONTROLDATA);
    if (!box) return kTrue;
    // Without notifying: a refill must not come back as a click and flatten mixed states.
    box->SetState(static_cast<ITriStateControlData::TriState>(data->GetCheckState(value)), kTrue, kFalse);
    SetNodeName(widgetList, text_, data->GetNodeName(value));
    return kTrue;
}

// Listens on its own subject for tri-state changes of the check box.
void VelumoCheckBoxObserver::AutoAttach() {
    InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
    if (subject) subject->AttachObserver(this, IID_ITRISTATECONTROLDATA, IID_IOBSERVER);
}

void VelumoCheckBoxObserver::AutoDetach() {
    InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
    if (subject) subject->DetachObserver(this, IID_ITRISTATECONTROLDATA, IID_IOBSERVER);
}

void VelumoCheckBoxObserver::Update(const ClassID& change, ISubject*, const PMIID&, void*) {
    // Only check and uncheck messages are handled, so a click stores 2 or 0 and never the mixed
    // state.
    if (change != kTrueStateMessage && change != kFalseStateMessage) return;
    InterfacePtr<IWidgetParent> parent(this, IID_IWIDGETPARENT);
    if (!parent) return;
    // The row's node ID and the tree's data are both found by searching up the widget parents.
    InterfacePtr<ITreeNodeIDData> row(AdoptAs<ITreeNodeIDData>(parent->QueryParentFor(IID_ITREENODEIDDATA)));
    int32 value = 0;
    if (!row || !Value(row->Get(), value)) return;
    InterfacePtr<IVelumoOverrideTreeViewData> data(
        AdoptAs<IVelumoOverrideTreeViewData>(parent->QueryParentFor(IID_IVELUMOOVERRIDETREEVIEWDATA)));
    if (!data) return;
    data->SetCheckState(value, change == kTrueStateMessage ? 2 : 0);
    InterfacePtr<ITreeViewMgr> manager(AdoptAs<ITreeViewMgr>(parent->QueryParentFor(IID_ITREEVIEWMGR)));
    InterfacePtr<ITreeViewHierarchyAdapter> adapter(manager, IID_ITREEVIEWHIERARCHYADAPTER);
    // The refresh starts at the root because SetCheckState may have changed the clicked row's
    // ancestors and descendants, not just the row itself.
    if (manager && adapter) manager->NodeChanged(adapter->GetRootNode(), kTrue, kFalse);
}
