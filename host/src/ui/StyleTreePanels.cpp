// The host's styles panels, which show their styles as trees: "Paragraph Styles" (0x2111, tree
// 0x2101), "Character Styles" (0x2112, tree 0x2103), "Object Styles" (0x1BA01, tree 0x1BA02),
// "Table Styles" (0x7B45, tree 0x7B5A) and "Cell Styles" (0x7B46, tree 0x7B5B), each over the
// front document's styles and style groups of its kind in hierarchy order, one `UIDNodeID` a
// style or group. Rows carry the style (or group) as UID data and reference and its name as
// their text, as the list panels' rows do, and their class tells the kind (0x211D, 0x210F,
// 0x1BA06, 0x2040D, 0x2040E), so the plug-ins read them the same way. The trees make widgets
// for the rows in view only (TreeViews.cpp), and a tree is compared with the document only when
// the document changed since it was last made, so showing and drawing a panel of 100,000 styles
// costs what one of twenty does.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "database/DataBaseInternal.h"
#include "database/DataInterfaces.h"
#include "document/Documents.h"
#include "document/HostPanels.h"
#include "document/IObjectStyleInfo.h"
#include "document/IStyleInfo.h"
#include "document/IUIDRefData.h"
#include "object/FactoryEntry.h"
#include "object/HostIDs.h"
#include "object/InterfacePtr.h"
#include "style/IObjectStyleGroupManager.h"
#include "style/IStyleGroupHierarchy.h"
#include "style/ObjectStyleEdit.h"
#include "style/ObjectStyleIDs.h"
#include "tablestyle/TableStyleEdit.h"
#include "text/IStyleGroupManager.h"
#include "text/TextEdit.h"
#include "text/TextIDs.h"
#include "ui/IControlView.h"
#include "ui/IPanelControlData.h"
#include "ui/ITextControlData.h"
#include "ui/ITreeViewHierarchyAdapter.h"
#include "ui/ITreeViewMgr.h"
#include "ui/ITreeViewWidgetMgr.h"
#include "run/RunParts.h"
#include "ui/UIInternal.h"

namespace pagehost::ui {
namespace {

enum class StyleKind { kParagraph, kCharacter, kObject, kTable, kCell };

struct StyleTreePanel {
    StyleKind kind;
    WidgetID panel;
    WidgetID tree;
    RsrcID rowView;
};

const StyleTreePanel kStyleTreePanels[] = {
    {StyleKind::kParagraph, WidgetID(0x2111), WidgetID(0x2101), RsrcID(21215)},
    {StyleKind::kCharacter, WidgetID(0x2112), WidgetID(0x2103), RsrcID(21216)},
    {StyleKind::kObject, WidgetID(0x1BA01), WidgetID(0x1BA02), RsrcID(21214)},
    {StyleKind::kTable, WidgetID(0x7B45), WidgetID(0x7B5A), RsrcID(21217)},
    {StyleKind::kCell, WidgetID(0x7B46), WidgetID(0x7B5B), RsrcID(21218)},
};

const StyleTreePanel& PanelOf(StyleKind kind) {
    for (const StyleTreePanel& def : kStyleTreePanels) {
        if (def.kind == kind) return def;
    }
    return kStyleTreePanels[0];
}

UID NodeUID(const NodeID& node) {
    return node.IsValid() && node->GetNodeType() == UIDNodeID::kNodeType
               ? static_cast<const UIDNodeID*>(node.Get())->GetUID()
               : kInvalidUID;
}

// The root group of the front document's styles of `kind`; kInvalidUID without one.
UID RootGroup(IDataBase* db, StyleKind kind) {
    if (kind == StyleKind::kObject) {
        InterfacePtr<IObjectStyleGroupManager> manager(style::QueryObjectStyleManager(db));
        return manager ? manager->GetRootHierarchyUID() : kInvalidUID;
    }
    InterfacePtr<IStyleGroupManager> manager(
        kind == StyleKind::kTable || kind == StyleKind::kCell
            ? tablestyle::QueryStyleManager(db, kind == StyleKind::kTable ? tablestyle::StyleKind::kTable
                                                                          : tablestyle::StyleKind::kCell)
            : text::QueryStyleManager(db, kind == StyleKind::kParagraph));
    return manager ? manager->GetRootHierarchyUID() : kInvalidUID;
}

InterfacePtr<IStyleGroupHierarchy> HierarchyOf(IDataBase* db, StyleKind kind, UID uid) {
    if (!db || uid == kInvalidUID) return InterfacePtr<IStyleGroupHierarchy>();
    const PMIID iid =
        kind == StyleKind::kObject ? PMIID(IStyleGroupHierarchy::kDefaultIID) : IID_ISTYLEHIERARCHY;
    return InstantiateAs<IStyleGroupHierarchy>(db, uid, iid);
}

// Standard styles and a package's groups are stored by translation key ("$ID/..."): they show
// translated, every other name as the person gave it.
PMString StyleOrGroupName(IDataBase* db, StyleKind kind, UID uid) {
    if (!db || uid == kInvalidUID) return PMString();
    if (kind == StyleKind::kObject) {
        if (InterfacePtr<IObjectStyleInfo> style{
                InstantiateAs<IObjectStyleInfo>(db, uid, IID_IOBJECTSTYLEINFO)})
            return ShownNameOf(style->GetName());
    } else if (InterfacePtr<IStyleInfo> style{InstantiateAs<IStyleInfo>(db, uid, IID_ISTYLEINFO)}) {
        return ShownNameOf(style->GetName());
    }
    InterfacePtr<IStyleGroupInfo> group(InstantiateAs<IStyleGroupInfo>(db, uid, IID_ISTYLEGROUPINFO));
    return group ? ShownNameOf(group->GetName()) : PMString();
}

// The front document's styles and groups of one kind: the root is the manager's root group.
template <StyleKind kKind>
class StyleTreeAdapter : public CPMUnknown<ITreeViewHierarchyAdapter> {
public:
    explicit StyleTreeAdapter(IPMUnknown* boss) : CPMUnknown<ITreeViewHierarchyAdapter>(boss) {}

    NodeID_rv GetRootNode() const override {
        const UID root = RootGroup(document::FrontDocument(), kKind);
        return root == kInvalidUID ? kInvalidNodeID : UIDNodeID::Create(root);
    }
    NodeID_rv GetParentNode(const NodeID& node) const override {
        InterfacePtr<IStyleGroupHierarchy> at(At(node));
        const UID parent = at ? at->GetParentUID() : kInvalidUID;
        return parent == kInvalidUID ? kInvalidNodeID : UIDNodeID::Create(parent);
    }
    int32 GetNumChildren(const NodeID& node) const override {
        InterfacePtr<IStyleGroupHierarchy> at(At(node));
        return at ? at->GetChildCount() : 0;
    }
    NodeID_rv GetNthChild(const NodeID& node, const int32& nth) const override {
        InterfacePtr<IStyleGroupHierarchy> at(At(node));
        if (!at || nth < 0 || nth >= at->GetChildCount()) return kInvalidNodeID;
        return UIDNodeID::Create(at->GetChildUID(nth));
    }
    int32 GetChildIndex(const NodeID& parent, const NodeID& child) const override {
        InterfacePtr<IStyleGroupHierarchy> at(At(parent));
        return at ? at->GetChildIndex(NodeUID(child)) : -1;
    }
    NodeID_rv GetGenericNodeID() const override { return UIDNodeID::Create(kInvalidUID); }

private:
    static InterfacePtr<IStyleGroupHierarchy> At(const NodeID& node) {
        return HierarchyOf(document::FrontDocument(), kKind, NodeUID(node));
    }
};
using ParagraphStyleTreeAdapter = StyleTreeAdapter<StyleKind::kParagraph>;
using CharacterStyleTreeAdapter = StyleTreeAdapter<StyleKind::kCharacter>;
using ObjectStyleTreeAdapter = StyleTreeAdapter<StyleKind::kObject>;
using TableStyleTreeAdapter = StyleTreeAdapter<StyleKind::kTable>;
using CellStyleTreeAdapter = StyleTreeAdapter<StyleKind::kCell>;
CREATE_PMINTERFACE(ObjectStyleTreeAdapter, ImplementationID(0x7B17));
CREATE_PMINTERFACE(TableStyleTreeAdapter, ImplementationID(0x7B1D));
CREATE_PMINTERFACE(CellStyleTreeAdapter, ImplementationID(0x7B1E));
CREATE_PMINTERFACE(ParagraphStyleTreeAdapter, ImplementationID(0x7B19));
CREATE_PMINTERFACE(CharacterStyleTreeAdapter, ImplementationID(0x7B1A));

template <StyleKind kKind>
class StyleTreeWidgetMgr : public CTreeViewWidgetMgr {
public:
    explicit StyleTreeWidgetMgr(IPMUnknown* boss) : CTreeViewWidgetMgr(boss, 0) {}

    void RegisterStyles() override { RegisterStyleWidget(0, PanelOf(kKind).rowView, kHostPluginID); }

    bool16 ApplyDataToWidget(const NodeID& node, IPanelControlData* widgetList, int32) const override {
        IDataBase* db = document::FrontDocument();
        const UIDRef ref(db, NodeUID(node));
        IPMUnknown* row = BossOf(widgetList);
        // Names are the person's own: shown as stored, only "$ID/" keys looked up.
        if (InterfacePtr<ITextControlData> text{row, IID_ITEXTCONTROLDATA}) {
            PMString name = StyleOrGroupName(db, kKind, ref.GetUID());
            name.SetTranslatable(kFalse);
            text->SetString(name, kFalse, kFalse);
        }
        if (InterfacePtr<IUIDData> data{row, IID_IUIDDATA}) data->Set(ref);
        if (InterfacePtr<IUIDRefData> refData{row, IID_IUIDREFDATA}) refData->Set(ref);
        return kTrue;
    }
};
using ParagraphStyleTreeWidgetMgr = StyleTreeWidgetMgr<StyleKind::kParagraph>;
using CharacterStyleTreeWidgetMgr = StyleTreeWidgetMgr<StyleKind::kCharacter>;
using ObjectStyleTreeWidgetMgr = StyleTreeWidgetMgr<StyleKind::kObject>;
using TableStyleTreeWidgetMgr = StyleTreeWidgetMgr<StyleKind::kTable>;
using CellStyleTreeWidgetMgr = StyleTreeWidgetMgr<StyleKind::kCell>;
CREATE_PMINTERFACE(ObjectStyleTreeWidgetMgr, ImplementationID(0x7B18));
CREATE_PMINTERFACE(TableStyleTreeWidgetMgr, ImplementationID(0x7B1F));
CREATE_PMINTERFACE(CellStyleTreeWidgetMgr, ImplementationID(0x7B20));
CREATE_PMINTERFACE(ParagraphStyleTreeWidgetMgr, ImplementationID(0x7B1B));
CREATE_PMINTERFACE(CharacterStyleTreeWidgetMgr, ImplementationID(0x7B1C));

// What a tree shows: every node below the root whose groups are open, in hierarchy order, with
// its name.
using TreeRows = std::vector<std::pair<UIDRef, PMString>>;

void Collect(ITreeViewMgr* tree, IDataBase* db, StyleKind kind, UID at, TreeRows& out, int depth) {
    InterfacePtr<IStyleGroupHierarchy> node(HierarchyOf(db, kind, at));
    if (!node || depth > 64) return;
    for (int32 i = 0; i < node->GetChildCount(); ++i) {
        const UID child = node->GetChildUID(i);
        out.emplace_back(UIDRef(db, child), StyleOrGroupName(db, kind, child));
        if (tree->IsNodeExpanded(UIDNodeID::Create(child))) Collect(tree, db, kind, child, out, depth + 1);
    }
}

// Every row of the tree, in view or not, as its row widget shows it.
TreeRows RowsOf(IPMUnknown* tree) {
    TreeRows rows;
    for (int32 i = 0; IPMUnknown* row = DescribeTreeViewRow(tree, i); ++i) {
        InterfacePtr<IUIDData> data(row, IID_IUIDDATA);
        InterfacePtr<ITextControlData> text(row, IID_ITEXTCONTROLDATA);
        rows.emplace_back(data ? data->GetRef() : UIDRef::gNull, text ? text->GetString() : PMString());
    }
    return rows;
}

// Which document each styles tree was last compared with, and that document's change stamp then.
struct TreePanelsPart : RunPart {
    std::map<const IPMUnknown*, std::pair<const IDataBase*, uint64>> compared;
};

void Refresh(IPMUnknown* panel, const StyleTreePanel& def) {
    InterfacePtr<IPanelControlData> panelData(panel, IID_IPANELCONTROLDATA);
    IControlView* treeView = panelData ? panelData->FindWidget(def.tree) : nullptr;
    InterfacePtr<ITreeViewMgr> tree(treeView, IID_ITREEVIEWMGR);
    if (!tree) return;
    IDataBase* db = document::FrontDocument();
    // Nothing of the document changed since the tree was compared with it: the rows still match.
    auto& compared = RunParts::Current().Get<TreePanelsPart>().compared;
    const std::pair<const IDataBase*, uint64> now{db, db::ChangeStamp(db)};
    auto seen = compared.find(BossOf(tree));
    if (seen != compared.end() && seen->second == now) return;
    compared[BossOf(tree)] = now;
    TreeRows expected;
    Collect(tree, db, def.kind, RootGroup(db, def.kind), expected, 0);
    if (RowsOf(BossOf(tree)) == expected) return;
    tree->ChangeRoot();
}

const StyleTreePanel* DefOf(IPMUnknown* panel) {
    InterfacePtr<IControlView> view(panel, IID_ICONTROLVIEW);
    if (!view) return nullptr;
    for (const StyleTreePanel& def : kStyleTreePanels) {
        if (def.panel == view->GetWidgetID()) return &def;
    }
    return nullptr;
}

}  // namespace

bool IsStyleTreePanel(IPMUnknown* panel) { return DefOf(panel) != nullptr; }

IPMUnknown* StyleTreeOf(IPMUnknown* panel) {
    const StyleTreePanel* def = DefOf(panel);
    InterfacePtr<IPanelControlData> panelData(panel, IID_IPANELCONTROLDATA);
    IControlView* tree = def && panelData ? panelData->FindWidget(def->tree) : nullptr;
    return tree ? BossOf(tree) : nullptr;
}

void RefreshStyleTreePanel(IPMUnknown* panel) {
    if (const StyleTreePanel* def = DefOf(panel)) Refresh(panel, *def);
}

void RefreshStyleTreePanels() {
    for (const StyleTreePanel& def : kStyleTreePanels) {
        if (IPMUnknown* panel = PanelBossByWidgetID(def.panel)) Refresh(panel, def);
    }
}

}  // namespace pagehost::ui
