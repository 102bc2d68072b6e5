/*
 * Drives the checker panel. It finds the panel and its tree from any widget on it, rebuilds the
 * tree from the front document's error list, steps the tree's selection, and leads to an error's
 * target. NimbalShowError picks by the target's class whether to select a text range, select a
 * page item, turn the layout to a spread, or select a style in the host's styles panel. Each path
 * that needs a layout view first makes sure one is open.
 */
#include "NimbalErrorTree.h"

#include "DataInterfaces.h"
#include "IApplication.h"
#include "IControlView.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "ILayoutControlData.h"
#include "ILayoutSelectionSuite.h"
#include "ILayoutUIUtils.h"
#include "INimbalErrorList.h"
#include "IPanelControlData.h"
#include "IPanelMgr.h"
#include "ISelectionManager.h"
#include "ISelectionUtils.h"
#include "ISession.h"
#include "IStyleInfo.h"
#include "ITextSelectionUtils.h"
#include "ITreeViewController.h"
#include "ITreeViewHierarchyAdapter.h"
#include "ITreeViewMgr.h"
#include "IWidgetParent.h"
#include "CmdUtils.h"
#include "LayoutIDs.h"
#include "NimbalID.h"
#include "NimbalNodeID.h"
#include "NimbalUtils.h"
#include "PlugIn.h"
#include "TextIDs.h"
#include "TextRange.h"

namespace {

// Style classes an error may target; NimbalShowError hands any of them to ShowStyle.
constexpr ClassID kTextStyleBoss{0x205};
constexpr ClassID kParagraphStyleBoss{0x3A010};
constexpr ClassID kCharacterStyleBoss{0x3A011};
// The host's text styles panels and their style trees, by style type.
constexpr WidgetID kParagraphStylesPanel{0x2111}, kParagraphStylesTree{0x2101};
constexpr WidgetID kCharacterStylesPanel{0x2112}, kCharacterStylesTree{0x2103};

// The panel's widgets, from the panel boss or a widget on it.
InterfacePtr<IPanelControlData> PanelOf(const IPMUnknown* widget) {
    InterfacePtr<IPanelControlData> panel(widget, UseDefaultIID());
    InterfacePtr<IControlView> view(widget, UseDefaultIID());
    if (panel && view && view->GetWidgetID() == kNimbalPanelWidgetID) return panel;
    InterfacePtr<IPanelUtils> utils = NimbalQueryUtils<IPanelUtils>();
    return InterfacePtr<IPanelControlData>(utils ? utils->QueryPanelByWidgetID(kNimbalPanelWidgetID)
                                                 : nullptr);
}

// Answers a reference the caller must release; null when there is no session.
IApplication* QueryApplication() {
    ISession* session = PlugInSession();
    return session ? session->QueryApplication() : nullptr;
}

// A layout view in front of the front document: the front one, else a layout window opened on it.
bool EnsureLayoutView() {
    InterfacePtr<ILayoutUIUtils> layout = NimbalQueryUtils<ILayoutUIUtils>();
    if (!layout) return false;
    InterfacePtr<IPMUnknown> view(layout->QueryFrontView());
    if (view) return true;
    IDocument* document = layout->GetFrontDocument();
    if (!document) return false;
    // With no front view, a command opens a layout window on the front document, and the front
    // view is queried again to confirm one appeared.
    InterfacePtr<ICommand> open(CmdUtils::CreateCommand(kOpenLayoutWinCmdBoss));
    if (!open) return false;
    open->SetItemList(UIDList(::GetUIDRef(document)));
    if (CmdUtils::ProcessCommand(open) != kSuccess) return false;
    InterfacePtr<IPMUnknown> opened(layout->QueryFrontView());
    return opened != nullptr;
}

ISelectionManager* ActiveSelection() {
    InterfacePtr<ISelectionUtils> selection = NimbalQueryUtils<ISelectionUtils>();
    return selection ? selection->GetActiveSelection() : nullptr;
}

void ShowTextRange(const INimbalError* error, const UIDRef& story) {
    InterfacePtr<IRangeData> range(error, UseDefaultIID());
    if (!range || !EnsureLayoutView()) return;
    InterfacePtr<IStoryEditorUtils> editor = NimbalQueryUtils<IStoryEditorUtils>();
    // When IStoryEditorUtils answers nonzero to its first Perform call, the range is handed to it;
    // otherwise the active selection's text suite selects it.
    if (editor && editor->Perform(21) != 0) {
        editor->Perform(27, range->GetStart(), range->GetEnd(), &story);
        return;
    }
    InterfacePtr<ITextSelectionUtils> text(ActiveSelection(), UseDefaultIID());
    // TextRange takes a start and a length: a range from 10 to 15 selects 5 characters.
    if (text) text->SelectTextRange(TextRange(story, range->GetStart(), range->GetEnd() - range->GetStart()));
}

void ShowPageItem(const UIDRef& item) {
    if (!EnsureLayoutView()) return;
    InterfacePtr<ILayoutSelectionSuite> layout(ActiveSelection(), UseDefaultIID());
    // Replaces the current selection with the item and scrolls it into view.
    if (layout)
        layout->SelectPageItems(UIDList(item), ISelectionManager::kReplaceSelection,
                                ILayoutSelectionSuite::kScrollIntoView);
}

void ShowPage(const INimbalError* error, const UIDRef& spread) {
    InterfacePtr<ILayoutUIUtils> layout = NimbalQueryUtils<ILayoutUIUtils>();
    InterfacePtr<IUIDData> page(error, IID_IPAGEERRORPAGE);
    // The error's page data must be present to go on, though the view then turns to the whole
    // spread.
    if (!layout || !page || !EnsureLayoutView()) return;
    InterfacePtr<ILayoutControlData> view(InterfacePtr<IPMUnknown>(layout->QueryFrontView()),
                                          UseDefaultIID());
    // Only turns a front view that shows the target's own document.
    if (view && view->GetDataBase() == spread.GetDataBase()) view->SetSpreadUID(spread.GetUID());
}

void ShowStyle(const UIDRef& style) {
    InterfacePtr<IStyleInfo> info = InstantiateAs<IStyleInfo>(style.GetDataBase(), style.GetUID());
    InterfacePtr<IApplication> app(QueryApplication());
    InterfacePtr<IPanelMgr> panels(app, UseDefaultIID());
    if (!info || !panels) return;
    WidgetID panelID = kInvalidWidgetID, treeID = kInvalidWidgetID;
    // The style type picks the host panel and its tree; styles of any other type are not shown.
    if (info->GetStyleType() == IStyleInfo::kParagraphStyle) {
        panelID = kParagraphStylesPanel, treeID = kParagraphStylesTree;
    } else if (info->GetStyleType() == IStyleInfo::kCharacterStyle) {
        panelID = kCharacterStylesPanel, treeID = kCharacterStylesTree;
    } else {
        return;
    }
    // The panel is shown first so that its tree can be found.
    if (!panels->IsPanelWithWidgetIDShown(panelID)) panels->ShowPanelByWidgetID(panelID);
    InterfacePtr<IPanelUtils> utils = NimbalQueryUtils<IPanelUtils>();
    InterfacePtr<IPanelControlData> panel(utils ? utils->QueryPanelByWidgetID(panelID) : nullptr);
    InterfacePtr<ITreeViewController> tree(panel ? panel->FindWidget(treeID) : nullptr, UseDefaultIID());
    if (!tree) return;
    // Any earlier selection in the styles tree is cleared, so only the target style ends up
    // selected.
    tree->DeselectAll();
    tree->Select(UIDNodeID::Create(style.GetUID()));
}

// The adapter's rows and the tree's selection controller of the panel.
struct Tree {
    InterfacePtr<ITreeViewController> controller;
    InterfacePtr<ITreeViewHierarchyAdapter> adapter;
    InterfacePtr<ITreeViewMgr> manager;
};

// Any of the three may be null when the panel or its tree widget is not found.
Tree TreeOf(const IPMUnknown* panelWidget) {
    InterfacePtr<IPanelControlData> panel = PanelOf(panelWidget);
    IControlView* tree = panel ? panel->FindWidget(kNimbalTreeWidgetID) : nullptr;
    return Tree{InterfacePtr<ITreeViewController>(tree, UseDefaultIID()),
                InterfacePtr<ITreeViewHierarchyAdapter>(tree, UseDefaultIID()),
                InterfacePtr<ITreeViewMgr>(tree, UseDefaultIID())};
}

}  // namespace

void NimbalRefreshErrorTree(const IPMUnknown* panelWidget) {
    InterfacePtr<IPanelControlData> panel = PanelOf(panelWidget);
    const Tree tree = TreeOf(panelWidget);
    if (!panel || !tree.manager || !tree.adapter) return;
    tree.manager->ChangeRoot(kFalse);
    // Rows are counted after the rebuild, so the buttons follow the new tree.
    const bool16 rows = tree.adapter->GetNumChildren(tree.adapter->GetRootNode()) != 0;
    for (const WidgetID button : {kNimbalPreviousButtonWidgetID, kNimbalNextButtonWidgetID}) {
        if (IControlView* view = panel->FindWidget(button)) view->Enable(rows, kTrue);
    }
}

void NimbalCheckFrontDocument(const IPMUnknown* panelWidget, bool16 rebuildAnyway) {
    InterfacePtr<INimbalErrorList> list(NimbalFrontDocument(), UseDefaultIID());
    // With no front document list nothing is refreshed, but rebuildAnyway still rebuilds the tree.
    const bool16 changed = list && list->Refresh();
    if (changed || rebuildAnyway) NimbalRefreshErrorTree(panelWidget);
}

void NimbalStepErrorTree(const IPMUnknown* panelWidget, bool16 forward) {
    const Tree tree = TreeOf(panelWidget);
    if (!tree.controller || !tree.adapter) return;
    const NodeID root = tree.adapter->GetRootNode();
    const int32 rows = tree.adapter->GetNumChildren(root);
    if (rows <= 0) return;
    NodeIDList selected;
    tree.controller->GetSelectedItems(selected);
    // Example with five rows: next from row 4 wraps to 0, and previous from row 0 wraps to 4.
    // Without a single selection, next picks row 0 and previous picks row 4.
    int32 next = forward ? 0 : rows - 1;
    if (selected.size() == 1) {
        tree.controller->Deselect(selected[0]);
        // A selected node that the root does not list gives a negative index and keeps the default
        // row.
        const int32 at = tree.adapter->GetChildIndex(root, selected[0]);
        if (at >= 0) next = forward ? (at == rows - 1 ? 0 : at + 1) : (at == 0 ? rows - 1 : at - 1);
    }
    tree.controller->Select(tree.adapter->GetNthChild(root, next));
}

void NimbalShowError(const INimbalError* error) {
    InterfacePtr<IUIDData> target(error, UseDefaultIID());
    if (!error || !target) return;
    const UIDRef ref = target->GetRef();
    IDataBase* db = ref.GetDataBase();
    // The tree lists the front document's errors; a row left from a document closed since is
    // not followed (its database is gone).
    if (!db || db != ::GetDataBase(NimbalFrontDocument())) return;
    InterfacePtr<ISelectionUtils> selection = NimbalQueryUtils<ISelectionUtils>();
    // The current selection is cleared before the target is shown, so for a target of any other
    // class nothing stays selected.
    if (selection) selection->DeselectAll();
    // The target's class in its database picks how it is shown.
    const ClassID kind = db->GetClass(ref.GetUID());
    if (kind == kTextStoryBoss) {
        ShowTextRange(error, ref);
    } else if (kind == kSplineItemBoss) {
        ShowPageItem(ref);
    } else if (kind == kSpreadBoss || kind == kMasterSpreadBoss) {
        ShowPage(error, ref);
    } else if (kind == kTextStyleBoss || kind == kParagraphStyleBoss || kind == kCharacterStyleBoss) {
        ShowStyle(ref);
    }
}
