/*
 * Runs the style tools' actions and sets their enabled states. Compare is enabled only when the
 * style tree near the widget has at least two selected rows. Running it collects the selected rows
 * that open as styles, compares them through the style utilities, and either shows an "equal"
 * alert or fills the grid data of a modal dialog. The other actions create styles, open the modal
 * remove-overrides dialog, or open the modeless report dialog with its trees set for paragraph or
 * character styles.
 */
#include "VelumoActionComponent.h"

#include "CAlert.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "IActionStateList.h"
#include "IActiveContext.h"
#include "IControlView.h"
#include "IDataBase.h"
#include "IObjectStyleInfo.h"
#include "IStyleInfo.h"
#include "IPanelControlData.h"
#include "ITreeViewController.h"
#include "IVelumoCompareStylesData.h"
#include "IVelumoStyleUtils.h"
#include "IWidgetParent.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "NodeID.h"
#include "UIIDs.h"
#include "VelumoDialogs.h"
#include "VelumoID.h"

namespace {

// The host's styles panels and the style tree each holds.
struct StylePanel {
    uint32 panel;
    uint32 tree;
};
// FindStyleTreeController matches the widget ID against the first value of a pair and searches
// that panel for the second.
constexpr StylePanel kStylePanels[] = {{0x2112, 0x2103}, {0x2111, 0x2101}, {0x1BA01, 0x1BA02}};

/// The class of the object-styles tree: its styles are compared as object styles.
constexpr ClassID kObjectStyleTreeClass{0x1BA02};

}  // namespace

// A known panel yields its own tree, or null if the tree is not found; any other widget climbs to
// the nearest parent that has a tree controller. The reference is returned already added, for the
// caller's InterfacePtr to adopt.
ITreeViewController* VelumoActionComponent::FindStyleTreeController(IPMUnknown* widget) const {
    if (!widget) return nullptr;
    InterfacePtr<IPanelControlData> panel(widget, IID_IPANELCONTROLDATA);
    InterfacePtr<IControlView> view(widget, IID_ICONTROLVIEW);
    if (!panel || !view) return nullptr;
    const uint32 id = view->GetWidgetID().Get();
    for (const StylePanel& known : kStylePanels) {
        if (known.panel != id) continue;
        IControlView* tree = panel->FindWidget(WidgetID(known.tree), kVelumoWidgetSearchDepth);
        return QueryAs<ITreeViewController>(tree).forget();
    }
    InterfacePtr<IWidgetParent> parent(widget, IID_IWIDGETPARENT);
    return AdoptAs<ITreeViewController>(parent ? parent->QueryParentFor(IID_ITREEVIEWCONTROLLER) : nullptr)
        .forget();
}

void VelumoActionComponent::UpdateActionStates(IActiveContext*, IActionStateList* list, GSysPoint,
                                               IPMUnknown* widget) {
    if (!list) return;
    for (int32 n = 0; n < list->Length(); ++n) {
        if (list->GetNthAction(n) != kVelumoCompareStylesActionID) {
            // Every action other than compare is always enabled.
            list->SetNthActionState(n, kEnabledAction);
            continue;
        }
        // Without a style tree nothing of the list is touched any more, as the host gave it.
        InterfacePtr<ITreeViewController> tree(FindStyleTreeController(widget));
        if (!tree) return;
        NodeIDList selected;
        tree->GetSelectedItems(selected);
        // For example, a single selected row gives kDisabled_Unselected.
        list->SetNthActionState(n, selected.size() >= 2 ? kEnabledAction : kDisabled_Unselected);
    }
}

void VelumoActionComponent::DoAction(IActiveContext* ac, ActionID action, GSysPoint, IPMUnknown* widget) {
    const uint32 id = action.Get();
    if (id == kVelumoCompareStylesActionID.Get()) {
        CompareSelectedStyles(ac, widget);
    } else if (id >= kVelumoCreateBasicCharStylesActionID.Get() &&
               id <= kVelumoCreateAllObjectStylesActionID.Get()) {
        InterfacePtr<IVelumoStyleUtils> utils(UtilsBoss::QueryUtils<IVelumoStyleUtils>());
        if (!utils) return;
        if (id == kVelumoCreateBasicCharStylesActionID.Get())
            utils->CreateBasicCharacterStyles(ac);
        else if (id == kVelumoCreateAllCharStylesActionID.Get())
            utils->CreateAllCharacterStyles(ac);
        else if (id == kVelumoCreateAllParaStylesActionID.Get())
            utils->CreateAllParagraphStyles(ac);
        else
            utils->CreateAllObjectStyles(ac);
    } else if (id == kVelumoRemoveOverridesActionID.Get() || id == kVelumoSuiteMenuActionID.Get()) {
        IDialog* dialog =
            velumo::CreateDialog(kVelumoPluginID, kVelumoRemoveOverridesDialogRsrcID, IDialog::kMovableModal);
        if (!dialog) return;
        dialog->Open();
        // Blocks until the modal dialog closes; both action IDs open the same dialog.
        dialog->WaitForDialog();
    } else if (id == kVelumoParaStyleReportActionID.Get() || id == kVelumoCharStyleReportActionID.Get()) {
        OpenReportDialog(id == kVelumoParaStyleReportActionID.Get());
    }
}

void VelumoActionComponent::CompareSelectedStyles(IActiveContext* ac, IPMUnknown* widget) const {
    InterfacePtr<ITreeViewController> tree(FindStyleTreeController(widget));
    InterfacePtr<IPMUnknown> manager(tree, IID_ITREEVIEWMGR);
    if (!tree || !manager || !ac) return;
    NodeIDList selected;
    tree->GetSelectedItems(selected);
    if (selected.size() < 2) return;
    // The tree's class decides both the comparison used and the interface a row must have to count
    // as a style.
    const ClassID treeClass = GetClass(tree.get());

    IWorkspace* workspace = ac->GetContextWorkspace();
    UIDList styles(workspace ? GetDataBase(workspace) : nullptr);
    // A style group among the selected rows is no style: the styles around it are compared.
    const PMIID styleIID = treeClass == kObjectStyleTreeClass ? IID_IOBJECTSTYLEINFO : IID_ISTYLEINFO;
    for (const NodeID& node : selected) {
        TreeNodePtr<UIDNodeID> uidNode(node);
        // The first row that is not a UID node ends the loop, so the rows after it are ignored.
        if (!uidNode) break;
        InterfacePtr<IPMUnknown> style(
            InstantiateAs<IPMUnknown>(styles.GetDataBase(), uidNode->GetUID(), styleIID));
        // Rows that do not open with the style interface are skipped; for example, style A, a
        // group and style B compare A with B.
        if (style) styles.Append(uidNode->GetUID());
    }
    // Checked again because skipped rows can leave fewer than two styles.
    if (styles.Length() < 2) return;

    InterfacePtr<IVelumoStyleUtils> utils(UtilsBoss::QueryUtils<IVelumoStyleUtils>());
    if (!utils) return;
    const VelumoCompareRows rows = treeClass == kObjectStyleTreeClass ? utils->CompareObjectStyles(ac, styles)
                                                                      : utils->CompareTextStyles(ac, styles);
    if (rows.empty()) return;
    // The rows list only attributes that differ, so an empty first row is treated as meaning the
    // styles are equal.
    if (rows.front().values.empty()) {
        CAlert::InformationAlert(PMString(kVelumoSelectedStylesAreEqualKey));
        return;
    }

    IDialog* dialog =
        velumo::CreateDialog(kVelumoPluginID, kVelumoCompareStylesDialogRsrcID, IDialog::kMovableModal);
    InterfacePtr<IPanelControlData> panel(dialog, IID_IPANELCONTROLDATA);
    IControlView* grid =
        panel ? panel->FindWidget(kVelumoCompareStylesWidgetID, kVelumoWidgetSearchDepth) : nullptr;
    InterfacePtr<IVelumoCompareStylesData> data(grid, UseDefaultIID());
    if (!data) return;
    // The grid's class, styles and rows are all set before the dialog opens.
    data->SetStyleClass(treeClass);
    data->SetStyles(styles);
    data->SetRows(rows);
    dialog->Open();
    dialog->WaitForDialog();
}

void VelumoActionComponent::OpenReportDialog(bool16 paragraphStyles) const {
    IDialog* dialog =
        velumo::CreateDialog(kVelumoPluginID, kVelumoStyleReportDialogRsrcID, IDialog::kModeless);
    InterfacePtr<IPanelControlData> panel(dialog, IID_IPANELCONTROLDATA);
    if (!panel) return;
    // Both trees must say which kind of style they list, or the dialog cannot be filled.
    InterfacePtr<IBoolData> styles(panel->FindWidget(kVelumoReportParaTreeWidgetID, kVelumoWidgetSearchDepth),
                                   IID_IBOOLDATA);
    InterfacePtr<IBoolData> attributes(
        panel->FindWidget(kVelumoReportAttrTreeWidgetID, kVelumoWidgetSearchDepth), IID_IBOOLDATA);
    if (!styles || !attributes) return;
    // Both trees get the same flag: true for the paragraph report, false for the character report.
    styles->Set(paragraphStyles);
    attributes->Set(paragraphStyles);
    dialog->Open();
}
