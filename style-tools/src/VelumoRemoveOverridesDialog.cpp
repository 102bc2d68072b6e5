/*
 * Runs a dialog that clears chosen text overrides. On open, the observer picks default show and
 * scope choices, enables the selection and story scopes only when the current selection allows
 * them, and fills a character and a paragraph override tree from the overrides found in that
 * scope; a later change of either dropdown refills both trees. When the dialog is applied, the
 * controller reads each tree's checked nodes and clears those attribute classes, and font style
 * overrides by name, over the selection, the story, the document or every open document, character
 * tree first.
 */
#include "VelumoRemoveOverridesDialog.h"

#include <algorithm>
#include <memory>
#include <set>

#include "AttributeBossList.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "IActiveContext.h"
#include "IApplication.h"
#include "IAttributeStrand.h"
#include "IControlView.h"
#include "IDocument.h"
#include "IDocumentList.h"
#include "IDropDownListController.h"
#include "IPanelControlData.h"
#include "ISession.h"
#include "IStoryList.h"
#include "ITextAttrValues.h"
#include "ITextModel.h"
#include "ITextModelCmds.h"
#include "ITreeViewHierarchyAdapter.h"
#include "ITreeViewMgr.h"
#include "IVelumoOverrideTreeViewData.h"
#include "IVelumoSelectionSuite.h"
#include "IVelumoStyleUtils.h"
#include "InterfacePtr.h"
#include "TextIDs.h"
#include "TextRange.h"
#include "UIIDs.h"
#include "VelumoID.h"
#include "PlugIn.h"

namespace {

// The values are the scope dropdown's item indices, as read by GetSelected and passed to Select
// and EnableItem.
enum Scope : int32 { kSelection = 0, kStory = 1, kDocument = 2, kAllDocuments = 3 };

IActiveContext* CurrentContext() {
    ISession* session = PlugInSession();
    return session ? session->GetActiveContext() : nullptr;
}

// Null when there is no session or active context, or when the context selection does not offer
// the suite.
InterfacePtr<IVelumoSelectionSuite> SelectionSuite() {
    IActiveContext* context = CurrentContext();
    return InterfacePtr<IVelumoSelectionSuite>(context ? context->GetContextSelection() : nullptr,
                                               IID_IVELUMOSELECTIONSUITE);
}

InterfacePtr<IDropDownListController> List(IPanelControlData* panel, WidgetID id) {
    return InterfacePtr<IDropDownListController>(
        panel ? panel->FindWidget(id, kVelumoWidgetSearchDepth) : nullptr, IID_IDROPDOWNLISTCONTROLLER);
}

InterfacePtr<ITextModel> TextModel(const UIDRef& story) {
    return InstantiateAs<ITextModel>(story, IID_ITEXTMODEL);
}

// Builds the command without processing it; null when the text model has no ITextModelCmds.
InterfacePtr<ICommand> ClearCommand(ITextModel* text, int32 start, int32 length,
                                    const std::shared_ptr<AttributeBossList>& list, ClassID strand) {
    InterfacePtr<ITextModelCmds> commands(text, UseDefaultIID());
    return InterfacePtr<ICommand>(commands ? commands->ClearOverridesCmd(start, length, list, strand)
                                           : nullptr);
}

/// Every story of the document, whole; false at a document without story list.
bool RemoveInDocument(IDocument* document, const IVelumoOverrideTreeViewData* tree, ClassID strand) {
    InterfacePtr<IStoryList> stories(document, IID_ISTORYLIST);
    if (!stories) return false;
    for (int32 s = 0; s < stories->GetUserAccessibleStoryCount(); ++s) {
        InterfacePtr<ITextModel> text(TextModel(stories->GetNthUserAccessibleStoryRef(s)));
        // A story without text model ends this document's loop, yet true is still returned, so the
        // all-documents scope goes on to the next document.
        if (!text) break;
        velumo::RemoveOverridesInRange(text.get(), 0, text->TotalLength(), tree, strand);
    }
    return true;
}

void RemoveOverridesInScope(IPanelControlData* panel, IActiveContext* context,
                            const IVelumoOverrideTreeViewData* tree, ClassID strand) {
    InterfacePtr<IDropDownListController> scopes(List(panel, kVelumoOverrideScopeListWidgetID));
    // A missing scope list gives -1, which matches no branch, so nothing is removed.
    const int32 scope = scopes ? scopes->GetSelected() : -1;
    if (scope == kSelection || scope == kStory) {
        InterfacePtr<IVelumoSelectionSuite> suite(SelectionSuite());
        if (!suite) return;
        UIDRef story(nullptr, kInvalidUID);
        RangeData range;
        range.ClipTo(0, 0);
        if (scope == kSelection) {
            // A nonzero result from GetStoryAndRange counts as failure; the range's end is passed
            // as an end position, not as a length.
            if (!suite->HasTextRange() || suite->GetStoryAndRange(story, range) != 0) return;
            InterfacePtr<ITextModel> text(TextModel(story));
            velumo::RemoveOverridesInRange(text.get(), range.Start(), range.End(), tree, strand);
        } else {
            if (!suite->HasTextSelection() || suite->GetStory(story) != 0) return;
            InterfacePtr<ITextModel> text(TextModel(story));
            if (text) velumo::RemoveOverridesInRange(text.get(), 0, text->TotalLength(), tree, strand);
        }
    } else if (scope == kDocument) {
        RemoveInDocument(context ? context->GetContextDocument() : nullptr, tree, strand);
    } else if (scope == kAllDocuments) {
        InterfacePtr<IApplication> app(QueryPlugInApplication());
        InterfacePtr<IDocumentList> documents(app ? app->QueryDocumentList() : nullptr);
        // The first document without story list ends the loop, and the documents after it keep
        // their overrides.
        for (int32 d = 0; documents && d < documents->GetDocCount(); ++d)
            if (!RemoveInDocument(documents->GetNthDoc(d), tree, strand)) return;
    }
}

/// Shows a tree's nodes that occur in the scope's sets (all with `showAll`), then the tree or its
/// placeholder. False when something is missing.
bool FillTree(IPanelControlData* panel, WidgetID treeID, WidgetID placeholderID, bool showAll,
              const std::set<ClassID>& classes, const std::set<PMString>& names) {
    IControlView* tree = panel->FindWidget(treeID, kVelumoWidgetSearchDepth);
    InterfacePtr<IVelumoOverrideTreeViewData> data(tree, IID_IVELUMOOVERRIDETREEVIEWDATA);
    if (!data) return false;
    for (int32 i = 0; i < data->CountNodes(); ++i) {
        if (showAll) {
            data->SetShown(i, kTrue);
            continue;
        }
        const ClassID cls = data->GetAttributeClass(i);
        // A node without attribute class keeps its shown state from before; a child of the font
        // style node is then judged by its name, which decides over the class test.
        if (cls != kInvalidClass) data->SetShown(i, classes.count(cls) > 0);
        if (data->GetAttributeClass(data->GetParent(i)) == kTextAttrFontStyleBoss)
            data->SetShown(i, names.count(data->GetNodeName(i)) > 0);
    }
    InterfacePtr<ITreeViewMgr> manager(tree, IID_ITREEVIEWMGR);
    if (!manager) return false;
    // Rebuilds the tree view so the new shown flags take effect.
    manager->ChangeRoot(kFalse);
    return true;
}

bool ShowTreeOrPlaceholder(IPanelControlData* panel, WidgetID treeID, WidgetID placeholderID) {
    IControlView* tree = panel->FindWidget(treeID, kVelumoWidgetSearchDepth);
    IControlView* placeholder = panel->FindWidget(placeholderID, kVelumoWidgetSearchDepth);
    InterfacePtr<ITreeViewHierarchyAdapter> adapter(tree, IID_ITREEVIEWHIERARCHYADAPTER);
    if (!tree || !placeholder || !adapter) return false;
    // When the adapter reports no children under the root, the tree is hidden and the placeholder
    // shown in its place.
    const bool any = adapter->GetNumChildren(adapter->GetRootNode()) > 0;
    tree->Show(any);
    placeholder->Show(!any);
    return true;
}

void FillOverrideTrees(IPanelControlData* panel, bool showAll) {
    InterfacePtr<IDropDownListController> scopes(List(panel, kVelumoOverrideScopeListWidgetID));
    InterfacePtr<IVelumoStyleUtils> utils(UtilsBoss::QueryUtils<IVelumoStyleUtils>());
    if (!panel || !utils) return;
    // A missing list counts as 0; anything below kStory or above kAllDocuments, such as -1,
    // becomes kSelection.
    int32 scope = scopes ? scopes->GetSelected() : 0;
    if (scope < kStory || scope > kAllDocuments) scope = kSelection;
    std::set<ClassID> charClasses, paraClasses;
    std::set<PMString> charNames, paraNames;
    utils->GetSelectionOverrides(scope, kCharAttrStrandBoss, charClasses, charNames);
    utils->GetSelectionOverrides(scope, kParaAttrStrandBoss, paraClasses, paraNames);
    // When the character tree fails, the paragraph tree is not filled and neither tree is shown or
    // hidden.
    if (!FillTree(panel, kVelumoCharOverrideTreeWidgetID, kVelumoCharOverridePlaceholderWidgetID, showAll,
                  charClasses, charNames) ||
        !FillTree(panel, kVelumoParaOverrideTreeWidgetID, kVelumoParaOverridePlaceholderWidgetID, showAll,
                  paraClasses, paraNames))
        return;
    // The paragraph tree is shown or hidden only once the character tree has been.
    if (!ShowTreeOrPlaceholder(panel, kVelumoCharOverrideTreeWidgetID,
                               kVelumoCharOverridePlaceholderWidgetID))
        return;
    ShowTreeOrPlaceholder(panel, kVelumoParaOverrideTreeWidgetID, kVelumoParaOverridePlaceholderWidgetID);
}

bool ShowAllSelected(IPanelControlData* panel) {
    InterfacePtr<IDropDownListController> show(List(panel, kVelumoOverrideShowListWidgetID));
    // The first item shows nodes by the scope's overrides; any other item shows every node.
    return show && show->GetSelected() != 0;
}

}  // namespace

namespace velumo {

void RemoveOverridesInRange(ITextModel* text, int32 start, int32 end, const IVelumoOverrideTreeViewData* tree,
                            ClassID strand) {
    if (!text || !tree) return;
    std::set<PMString> names;
    // Checked nodes (check state 2) under the font style node are font style names, to be cleared
    // one by one only where a run holds that name.
    for (int32 i = 0; i < tree->CountNodes(); ++i) {
        const int32 parent = tree->GetParent(i);
        if (tree->GetCheckState(i) == 2 && parent >= 0 &&
            tree->GetAttributeClass(parent) == kTextAttrFontStyleBoss)
            names.insert(tree->GetNodeName(i));
    }
    // Holds one newly created attribute object per checked class; the clear command takes the list
    // as a shared pointer.
    auto classes = std::make_shared<AttributeBossList>();
    for (int32 i = 0; i < tree->CountNodes(); ++i) {
        const ClassID cls = tree->GetAttributeClass(i);
        if (tree->GetCheckState(i) != 2 || cls == kInvalidClass) continue;
        InterfacePtr<IPMUnknown> attribute(CreateObject(cls, IID_IATTRREPORT));
        // A class that cannot be created ends the loop, so the checked classes after it are not
        // cleared.
        if (!attribute) break;
        classes->ApplyAttribute(attribute.get());
        // The whole font style override goes: no name needs clearing on its own.
        if (cls == kTextAttrFontStyleBoss) names.clear();
    }
    // Runs even with an empty class list; the length is end - start.
    InterfacePtr<ICommand> clear(ClearCommand(text, start, end - start, classes, strand));
    if (!clear || CmdUtils::ProcessCommand(clear.get()) != kSuccess) return;
    if (names.empty()) return;

    InterfacePtr<IAttributeStrand> runs(
        AdoptAs<IAttributeStrand>(text->QueryStrand(strand, IID_IATTRIBUTESTRAND)));
    InterfacePtr<IPMUnknown> fontStyle(CreateObject(kTextAttrFontStyleBoss, IID_IATTRREPORT));
    if (!runs || !fontStyle) return;
    auto fontStyleOnly = std::make_shared<AttributeBossList>();
    fontStyleOnly->ApplyAttribute(fontStyle.get());
    // Walks the strand's runs from start; each run whose font style override carries a checked
    // name loses only that override, clipped to the range. Example: range 10 to 20 and a run at 10
    // of length 15 clears 10 characters.
    for (int32 position = start; position < end;) {
        int32 length = 0;
        const AttributeBossList* overrides = runs->GetLocalOverrides(position, &length);
        if (!overrides) return;
        if (overrides->ContainsAttribute(kTextAttrFontStyleBoss)) {
            InterfacePtr<ITextAttrFontStyle> name(AdoptAs<ITextAttrFontStyle>(
                overrides->QueryByClassID(kTextAttrFontStyleBoss, IID_ITEXTATTRFONTSTYLE)));
            if (!name) return;
            if (names.count(name->GetFontStyleName())) {
                InterfacePtr<ICommand> clearName(
                    ClearCommand(text, position, std::min(length, end - position), fontStyleOnly, strand));
                if (!clearName || CmdUtils::ProcessCommand(clearName.get()) != kSuccess) return;
            }
        }
        // A run of length below 1 would never move position forward, so the walk stops there.
        if (length < 1) return;
        position += length;
    }
}

}  // namespace velumo

// The character tree is required, the paragraph tree is optional; character overrides are cleared
// first, both in the same chosen scope.
void VelumoRemoveOverridesDialogController::ApplyDialogFields(IActiveContext* context, const WidgetID&) {
    IPanelControlData* panel = GetPanel();
    if (!panel) return;
    InterfacePtr<IVelumoOverrideTreeViewData> chars(
        panel->FindWidget(kVelumoCharOverrideTreeWidgetID, kVelumoWidgetSearchDepth),
        IID_IVELUMOOVERRIDETREEVIEWDATA);
    if (!chars) return;
    RemoveOverridesInScope(panel, context, chars.get(), kCharAttrStrandBoss);
    InterfacePtr<IVelumoOverrideTreeViewData> paras(
        panel->FindWidget(kVelumoParaOverrideTreeWidgetID, kVelumoWidgetSearchDepth),
        IID_IVELUMOOVERRIDETREEVIEWDATA);
    if (paras) RemoveOverridesInScope(panel, context, paras.get(), kParaAttrStrandBoss);
}

void VelumoRemoveOverridesDialogObserver::AutoAttach() {
    CDialogObserver::AutoAttach();
    IPanelControlData* panel = OwnPanel();
    InterfacePtr<IDropDownListController> show(List(panel, kVelumoOverrideShowListWidgetID));
    InterfacePtr<IDropDownListController> scopes(List(panel, kVelumoOverrideScopeListWidgetID));
    // With no item chosen, the first show item is selected.
    if (show && show->GetSelected() < 0) show->Select(0, kTrue, kFalse);
    InterfacePtr<IVelumoSelectionSuite> suite(SelectionSuite());
    if (scopes) {
        // The document scope is the default and also the fallback when the chosen selection or
        // story scope is disabled by the current selection.
        if (scopes->GetSelected() < 0) scopes->Select(kDocument, kTrue, kFalse);
        scopes->EnableItem(kSelection, suite && suite->HasTextRange());
        scopes->EnableItem(kStory, suite && suite->HasTextSelection());
        const int32 scope = scopes->GetSelected();
        if ((scope == kSelection || scope == kStory) && !scopes->IsItemEnabled(scope))
            scopes->Select(kDocument, kTrue, kFalse);
    }
    // The trees are filled once on open; attaching to both lists afterwards makes Update refill
    // them on later changes.
    FillOverrideTrees(panel, ShowAllSelected(panel));
    AttachToWidget(kVelumoOverrideShowListWidgetID, IID_ISTRINGLISTCONTROLDATA);
    AttachToWidget(kVelumoOverrideScopeListWidgetID, IID_ISTRINGLISTCONTROLDATA);
}

void VelumoRemoveOverridesDialogObserver::AutoDetach() {
    CDialogObserver::AutoDetach();
    DetachFromWidget(kVelumoOverrideShowListWidgetID, IID_ISTRINGLISTCONTROLDATA);
    DetachFromWidget(kVelumoOverrideScopeListWidgetID, IID_ISTRINGLISTCONTROLDATA);
}

void VelumoRemoveOverridesDialogObserver::Update(const ClassID& change, ISubject* subject,
                                                 const PMIID& protocol, void* changedBy) {
    CDialogObserver::Update(change, subject, protocol, changedBy);
    // Only dropdown state changes refill the trees; other messages go to the base class alone.
    if (change != kPopupChangeStateMessage) return;
    IPanelControlData* panel = OwnPanel();
    FillOverrideTrees(panel, ShowAllSelected(panel));
}
