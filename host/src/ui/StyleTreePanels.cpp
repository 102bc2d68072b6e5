// The host's styles panels that show their styles as a tree: the Object Styles panel (0x1BA01)
// holds the tree view 0x1BA02 over the front document's object styles and style groups, in
// hierarchy order, one `UIDNodeID` a style or group. Rows are of class 0x1BA06 and carry the
// style (or group) as UID data and reference, and its name as their text, as the list panels'
// rows do, so the plug-ins read them the same way.
#include <string>
#include <utility>
#include <vector>

#include "database/DataInterfaces.h"
#include "document/Documents.h"
#include "document/HostPanels.h"
#include "document/IObjectStyleInfo.h"
#include "document/IUIDRefData.h"
#include "object/FactoryEntry.h"
#include "object/HostIDs.h"
#include "object/InterfacePtr.h"
#include "style/IObjectStyleGroupManager.h"
#include "style/IStyleGroupHierarchy.h"
#include "style/ObjectStyleEdit.h"
#include "ui/IControlView.h"
#include "ui/IPanelControlData.h"
#include "ui/ITextControlData.h"
#include "ui/ITreeViewHierarchyAdapter.h"
#include "ui/ITreeViewMgr.h"
#include "ui/ITreeViewWidgetMgr.h"
#include "ui/UIInternal.h"

namespace pagehost::ui {
namespace {

constexpr ImplementationID kObjectStyleTreeAdapterImpl{0x7B17};
constexpr ImplementationID kObjectStyleTreeWidgetMgrImpl{0x7B18};
constexpr WidgetID kObjectStylesPanelWidgetID{0x1BA01};
constexpr WidgetID kObjectStyleTreeWidgetID{0x1BA02};
constexpr RsrcID kObjectStyleRowView{21214};

UID NodeUID(const NodeID& node) {
    return node.IsValid() && node->GetNodeType() == UIDNodeID::kNodeType
               ? static_cast<const UIDNodeID*>(node.Get())->GetUID()
               : kInvalidUID;
}

InterfacePtr<IStyleGroupHierarchy> HierarchyOf(IDataBase* db, UID uid) {
    if (!db || uid == kInvalidUID) return InterfacePtr<IStyleGroupHierarchy>();
    return InterfacePtr<IStyleGroupHierarchy>(
        static_cast<IStyleGroupHierarchy*>(db->Instantiate(uid, PMIID(IStyleGroupHierarchy::kDefaultIID))));
}

PMString StyleOrGroupName(IDataBase* db, UID uid) {
    if (!db || uid == kInvalidUID) return PMString();
    if (InterfacePtr<IObjectStyleInfo> style{
            static_cast<IObjectStyleInfo*>(db->Instantiate(uid, IID_IOBJECTSTYLEINFO))})
        return style->GetName();
    InterfacePtr<IStyleGroupInfo> group(
        static_cast<IStyleGroupInfo*>(db->Instantiate(uid, PMIID(IStyleGroupInfo::kDefaultIID))));
    return group ? group->GetName() : PMString();
}

// The front document's object styles and groups: the root is the manager's root group.
class ObjectStyleTreeAdapter : public CPMUnknown<ITreeViewHierarchyAdapter> {
public:
    explicit ObjectStyleTreeAdapter(IPMUnknown* boss) : CPMUnknown<ITreeViewHierarchyAdapter>(boss) {}

    NodeID_rv GetRootNode() const override {
        InterfacePtr<IObjectStyleGroupManager> manager(
            style::QueryObjectStyleManager(document::FrontDocument()));
        const UID root = manager ? manager->GetRootHierarchyUID() : kInvalidUID;
        return root == kInvalidUID ? kInvalidNodeID : UIDNodeID::Create(root);
    }
    NodeID_rv GetParentNode(const NodeID& node) const override {
        InterfacePtr<IStyleGroupHierarchy> at(HierarchyOf(document::FrontDocument(), NodeUID(node)));
        const UID parent = at ? at->GetParentUID() : kInvalidUID;
        return parent == kInvalidUID ? kInvalidNodeID : UIDNodeID::Create(parent);
    }
    int32 GetNumChildren(const NodeID& node) const override {
        InterfacePtr<IStyleGroupHierarchy> at(HierarchyOf(document::FrontDocument(), NodeUID(node)));
        return at ? at->GetChildCount() : 0;
    }
    NodeID_rv GetNthChild(const NodeID& node, const int32& nth) const override {
        InterfacePtr<IStyleGroupHierarchy> at(HierarchyOf(document::FrontDocument(), NodeUID(node)));
        if (!at || nth < 0 || nth >= at->GetChildCount()) return kInvalidNodeID;
        return UIDNodeID::Create(at->GetChildUID(nth));
    }
    int32 GetChildIndex(const NodeID& parent, const NodeID& child) const override {
        InterfacePtr<IStyleGroupHierarchy> at(HierarchyOf(document::FrontDocument(), NodeUID(parent)));
        return at ? at->GetChildIndex(NodeUID(child)) : -1;
    }
    NodeID_rv GetGenericNodeID() const override { return UIDNodeID::Create(kInvalidUID); }
};
CREATE_PMINTERFACE(ObjectStyleTreeAdapter, kObjectStyleTreeAdapterImpl);

class ObjectStyleTreeWidgetMgr : public CTreeViewWidgetMgr {
public:
    explicit ObjectStyleTreeWidgetMgr(IPMUnknown* boss) : CTreeViewWidgetMgr(boss, 0) {}

    void RegisterStyles() override { RegisterStyleWidget(0, kObjectStyleRowView, kHostPluginID); }

    bool16 ApplyDataToWidget(const NodeID& node, IPanelControlData* widgetList, int32) const override {
        IDataBase* db = document::FrontDocument();
        const UIDRef ref(db, NodeUID(node));
        IPMUnknown* row = BossOf(widgetList);
        // Names are the person's own: shown as stored, never looked up as translation keys.
        if (InterfacePtr<ITextControlData> text{row, IID_ITEXTCONTROLDATA}) {
            PMString name = StyleOrGroupName(db, ref.GetUID());
            name.SetTranslatable(kFalse);
            text->SetString(name, kFalse, kFalse);
        }
        if (InterfacePtr<IUIDData> data{row, IID_IUIDDATA}) data->Set(ref);
        if (InterfacePtr<IUIDRefData> refData{row, IID_IUIDREFDATA}) refData->Set(ref);
        return kTrue;
    }
};
CREATE_PMINTERFACE(ObjectStyleTreeWidgetMgr, kObjectStyleTreeWidgetMgrImpl);

// What the tree shows: every node below the root whose groups are open, in hierarchy order,
// with its name.
using TreeRows = std::vector<std::pair<UIDRef, PMString>>;

void Collect(ITreeViewMgr* tree, IDataBase* db, UID at, TreeRows& out, int depth) {
    InterfacePtr<IStyleGroupHierarchy> node(HierarchyOf(db, at));
    if (!node || depth > 64) return;
    for (int32 i = 0; i < node->GetChildCount(); ++i) {
        const UID child = node->GetChildUID(i);
        out.emplace_back(UIDRef(db, child), StyleOrGroupName(db, child));
        if (tree->IsNodeExpanded(UIDNodeID::Create(child))) Collect(tree, db, child, out, depth + 1);
    }
}

TreeRows RowsOf(IPMUnknown* tree) {
    TreeRows rows;
    InterfacePtr<IWidgetNode> node(tree, UseDefaultIID());
    if (!node) return rows;
    for (IPMUnknown* row : node->Children()) {
        InterfacePtr<IUIDData> data(row, IID_IUIDDATA);
        InterfacePtr<ITextControlData> text(row, IID_ITEXTCONTROLDATA);
        rows.emplace_back(data ? data->GetRef() : UIDRef::gNull, text ? text->GetString() : PMString());
    }
    return rows;
}

}  // namespace

bool IsStyleTreePanel(IPMUnknown* panel) {
    InterfacePtr<IControlView> view(panel, IID_ICONTROLVIEW);
    return view && view->GetWidgetID() == kObjectStylesPanelWidgetID;
}

void RefreshStyleTreePanels() {
    IPMUnknown* panel = PanelBossByWidgetID(kObjectStylesPanelWidgetID);
    InterfacePtr<IPanelControlData> panelData(panel, IID_IPANELCONTROLDATA);
    IControlView* treeView = panelData ? panelData->FindWidget(kObjectStyleTreeWidgetID) : nullptr;
    InterfacePtr<ITreeViewMgr> tree(treeView, IID_ITREEVIEWMGR);
    if (!tree) return;
    IDataBase* db = document::FrontDocument();
    TreeRows expected;
    InterfacePtr<IObjectStyleGroupManager> manager(style::QueryObjectStyleManager(db));
    if (manager) Collect(tree, db, manager->GetRootHierarchyUID(), expected, 0);
    if (RowsOf(BossOf(tree)) == expected) return;
    tree->ChangeRoot();
}

}  // namespace pagehost::ui
