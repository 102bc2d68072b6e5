/*
 * Builds a tagged-text report of chosen paragraph or character styles and drives the dialog that
 * writes it. InitializeDialogFields fills the style and attribute trees, sets labels and the title
 * by report mode, and remembers the workspace database in db_. ValidateDialogFields refuses to
 * close until a style is checked. ApplyDialogFields collects the checked nodes into a
 * StyleReportRequest, asks for a file, writes StyleReportText into it and then offers the
 * template. StyleReportText writes one entry per style, and each entry holds back its pane and
 * subgroup headings until an attribute line follows them.
 */
#include "VelumoStyleReport.h"

#include <cstdio>
#include <memory>

#include "AttributeBossList.h"
#include "CAlert.h"
#include "CreateObject.h"
#include "IActiveContext.h"
#include "IApplication.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IDocumentList.h"
#include "IFileDialogs.h"
#include "IControlView.h"
#include "IPanelControlData.h"
#include "ISession.h"
#include "IStyleGroupHierarchy.h"
#include "IStyleGroupManager.h"
#include "IStyleInfo.h"
#include "ITextAttrValues.h"
#include "ITextAttributes.h"
#include "ITextControlData.h"
#include "ITreeViewMgr.h"
#include "ShippedTemplate.h"
#include "ITriStateControlData.h"
#include "IVelumoStyleUtils.h"
#include "IWindow.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "TaggedTextEscape.h"
#include "TextIDs.h"
#include "UIIDs.h"
#include "VelumoCompareReport.h"
#include "VelumoID.h"
#include "VelumoTreeData.h"
#include "PlugIn.h"

namespace {

// Sits between the label and the value in every Format line of the report.
const char kSeparator = '\x08';

// Marks literals such as the file extension and the button labels as not to be translated.
PMString Fixed(const char* text) { return PMString(text, PMString::kNoTranslate); }

/// The name a style shows, as the host's panels show it.
PMString ShownName(const IStyleInfo* style) { return ShownNameOf(style->GetName()); }

// Null when the database is missing or the UID is invalid; callers treat a null result as "no such
// style".
InterfacePtr<IStyleInfo> StyleAt(IDataBase* db, UID uid) {
    return InterfacePtr<IStyleInfo>(
        db && uid != kInvalidUID ? InstantiateAs<IStyleInfo>(db, uid, IID_ISTYLEINFO) : nullptr);
}

// Writes one line for each ancestor, nearest first, and stops at a style with no base. For C based
// on B based on A, level 0 gives "Based On", separator, "B*", then "B Based On", separator, "A**".
void WriteBasedOnChain(const IStyleInfo* style, std::string& out, int32 level) {
    IDataBase* db = GetDataBase(style);
    // The style is re-instantiated from its own UID so that current holds a reference of its own
    // and can be reassigned as the walk climbs.
    InterfacePtr<IStyleInfo> current(StyleAt(db, ::GetUID(style)));
    // The cap of CountUIDs steps ends the walk even when the based-on links form a cycle.
    for (int32 steps = 0; current && steps <= db->CountUIDs(); ++steps, ++level) {
        InterfacePtr<IStyleInfo> basedOn(StyleAt(db, current->GetBasedOn()));
        if (!basedOn) return;
        out += "<ParaStyle:Format>";
        out += level == 0 ? std::string("Based On")
                          : velumo::TaggedTextEscape(ShownName(current.get())) + " Based On";
        out += kSeparator;
        out += velumo::TaggedTextEscape(ShownName(basedOn.get()));
        // The count of asterisks is the ancestor's distance from the reported style, so level 0
        // writes one.
        out += std::string(static_cast<size_t>(level + 1), '*');
        out += '\n';
        current = basedOn;
    }
}

/// The named line of a related style (based-on or next), "Root" for none.
void WriteRelatedLine(const char* label, IDataBase* db, UID related, std::string& out) {
    // A null style, from an invalid UID or one that is not a style, prints "Root".
    InterfacePtr<IStyleInfo> style(StyleAt(db, related));
    out += "<ParaStyle:Format>";
    out += label;
    out += kSeparator;
    out += style ? velumo::TaggedTextEscape(ShownName(style.get())) : std::string("Root");
    out += '\n';
}

/// A heading node's parent has a parent itself: the heading is a subgroup.
bool IsSubgroupNode(const IVelumoOverrideTreeViewData* tree, int32 parent) {
    // A parent index of -1 means no parent. A heading whose parent is itself a root node therefore
    // counts as a pane, not a subgroup.
    return parent >= 0 && tree && tree->GetParent(parent) != -1;
}

/// One style's entry; 1 when the workspace lacks the style manager of the report's kind or the
/// style's attributes cannot be read.
int32 WriteStyleReportEntry(const velumo::StyleReportRequest& request, const IStyleInfo* style,
                            std::string& out) {
    out += "<ParaStyle:Style Name>" + velumo::TaggedTextEscape(ShownName(style)) + "\n";
    // The inherited report lists the whole based-on chain; otherwise only the direct base is
    // written.
    if (request.inherited)
        WriteBasedOnChain(style, out, 0);
    else
        WriteRelatedLine("Based On", request.db, style->GetBasedOn(), out);
    WriteRelatedLine("Next Style", request.db, style->GetNextStyle(), out);

    // The manager is picked by report kind, and its root hierarchy is instantiated only to check
    // that it exists before any attribute is read.
    InterfacePtr<IStyleGroupManager> manager(
        request.workspace, request.paragraphs ? IID_IPARASTYLEGROUPMANAGER : IID_ICHARSTYLEGROUPMANAGER);
    InterfacePtr<IPMUnknown> root(
        manager ? request.db->Instantiate(manager->GetRootHierarchyUID(), IID_ISTYLEHIERARCHY) : nullptr);
    InterfacePtr<IVelumoStyleUtils> utils(UtilsBoss::QueryUtils<IVelumoStyleUtils>());
    if (!root || !utils) return 1;
    // The utilities hand over a list they released, so the unique_ptr owns and frees it.
    std::unique_ptr<AttributeBossList> effective(
        utils->QueryEffectiveStyleAttributes(UIDRef(request.db, ::GetUID(style))));
    if (!effective) return 1;

    // pane and subgroup hold headings not written yet.
    std::string pane, subgroup;
    bool inSubgroup = false;
    for (const VelumoTreeNode& node : request.attributes) {
        // The invalid class marks a heading node rather than an attribute.
        if (node.attributeClass == kInvalidClass) {
            inSubgroup = IsSubgroupNode(request.attributeTree, node.parent);
            // A new pane drops a subgroup heading still waiting; a heading waits for a line.
            if (inSubgroup) {
                subgroup = "<ParaStyle:Format>" + velumo::TaggedTextEscape(node.name) + "\n";
            } else {
                pane = "<ParaStyle:Style Options Pane>" + velumo::TaggedTextEscape(node.name) + "\n";
                subgroup.clear();
            }
            continue;
        }
        // An attribute class missing from the effective list is skipped and leaves no line.
        InterfacePtr<IAttrReport> report(
            AdoptAs<IAttrReport>(effective->QueryByClassID(node.attributeClass, IID_IATTRREPORT)));
        if (!report) continue;
        const int32 depth = velumo::GetInheritanceDepth(style, node.attributeClass, 0);
        // Without inheritance the report keeps only attributes the style defines itself (depth 0).
        if (!request.inherited && depth >= 1) continue;
        std::string line = inSubgroup ? "<ParaStyle:Format Sub>" : "<ParaStyle:Format>";
        line += velumo::TaggedTextEscape(utils->GetAttributeName(node.attributeClass));
        // The asterisks count the based-on steps: an attribute from the grandparent gets "**".
        if (request.inherited) line += std::string(static_cast<size_t>(depth), '*');
        line += kSeparator;
        line += velumo::TaggedTextEscape(
            utils->GetAttributeValueText(report.get(), GetDataBase(request.workspace)));
        // Held headings are written just before their first line and then cleared. A pane or
        // subgroup with no reported attribute therefore leaves no text.
        out += pane + subgroup + line + "\n";
        pane.clear();
        subgroup.clear();
    }
    return 0;
}

/// The workspace of `db` while it is open: an open document's, or the session workspace's;
/// null once the document is closed.
InterfacePtr<IPMUnknown> OpenWorkspaceOf(IDataBase* db) {
    // Returns null without a database or a session.
    ISession* session = PlugInSession();
    if (!db || !session) return InterfacePtr<IPMUnknown>();
    InterfacePtr<IApplication> app(QueryPlugInApplication());
    InterfacePtr<IDocumentList> documents(app ? app->QueryDocumentList() : nullptr);
    // An open document whose database matches yields its document workspace.
    for (int32 d = 0; documents && d < documents->GetDocCount(); ++d) {
        IDocument* document = documents->GetNthDoc(d);
        if (GetDataBase(document) == db)
            return InterfacePtr<IPMUnknown>(Instantiate(document->GetDocWorkSpace(), IID_IUNKNOWN));
    }
    // When no document matches, the active context's workspace is used, but only if it lives in
    // that same database.
    IActiveContext* context = session->GetActiveContext();
    IWorkspace* workspace = context ? context->GetContextWorkspace() : nullptr;
    return InterfacePtr<IPMUnknown>(GetDataBase(workspace) == db ? workspace : nullptr, IID_IUNKNOWN);
}

}  // namespace

namespace velumo {

std::string TaggedTextEscape(const PMString& text) {
    // Control characters become spaces, so a name or value cannot break its tagged-text line.
    return ::TaggedTextEscape(text, TaggedTextControls::kAsSpaces);
}

// Climbs from the style and returns the depth at the first style whose own attribute list contains
// the class. Asked with depth 0 for a class that only the parent sets, it returns 1. It returns
// the depth reached when the chain ends without a base, and 0 when a style lacks attributes or the
// step cap runs out.
int32 GetInheritanceDepth(const IStyleInfo* style, ClassID attributeClass, int32 depth) {
    IDataBase* db = GetDataBase(style);
    InterfacePtr<IStyleInfo> current(StyleAt(db, ::GetUID(style)));
    for (int32 steps = 0; current && steps <= db->CountUIDs(); ++steps, ++depth) {
        InterfacePtr<ITextAttributes> own(current, UseDefaultIID());
        if (!own) return 0;
        if (own->GetBossList() && own->GetBossList()->ContainsClass(attributeClass)) return depth;
        InterfacePtr<IStyleInfo> basedOn(StyleAt(db, current->GetBasedOn()));
        if (!basedOn) return depth;
        current = basedOn;
    }
    return 0;
}

std::string StyleReportText(const StyleReportRequest& request) {
    // The tagged-text header line comes first, then the title for the report kind.
    std::string out = "<ASCII-MAC>\n";
    out += request.paragraphs ? "<ParaStyle:Title>Paragraph Styles\n" : "<ParaStyle:Title>Character Styles\n";
    for (const VelumoTreeNode& node : request.styles) {
        // Style nodes carry the style's UID in their key.
        const UID uid(static_cast<uint32>(node.key));
        InterfacePtr<IStyleInfo> style(StyleAt(request.db, uid));
        if (!style) {
            // A group stands for no style; a style that is gone ends the report.
            InterfacePtr<IPMUnknown> group(request.db ? request.db->Instantiate(uid, IID_ISTYLEHIERARCHY)
                                                      : nullptr);
            if (group) continue;
            break;
        }
        // A failing entry ends the report, and the text written so far is still returned.
        if (WriteStyleReportEntry(request, style.get(), out) != 0) break;
    }
    return out;
}

}  // namespace velumo

void VelumoExportStylesTreeViewDialogController::InitializeDialogFields(IActiveContext* context) {
    CDialogController::InitializeDialogFields(context);
    IPanelControlData* panel = GetPanel();
    IControlView* styleTree =
        panel ? panel->FindWidget(kVelumoReportParaTreeWidgetID, kVelumoWidgetSearchDepth) : nullptr;
    InterfacePtr<ITreeViewMgr> manager(styleTree, IID_ITREEVIEWMGR);
    if (!manager) return;
    // The style tree is cleared and its rows rebuilt before the mode is read from it.
    manager->ClearTree(kFalse);
    manager->ChangeRoot(kTrue);
    // This host lists a tree's rows only when asked: the attribute tree is listed here too.
    InterfacePtr<ITreeViewMgr> attributes(
        panel->FindWidget(kVelumoReportAttrTreeWidgetID, kVelumoWidgetSearchDepth), IID_ITREEVIEWMGR);
    if (attributes) attributes->ChangeRoot(kFalse);
    // The report kind comes from the style tree itself and drives the labels and the title below.
    paragraphMode_ = velumo::ReportMode(styleTree) ? kTrue : kFalse;
    ISession* session = PlugInSession();
    IActiveContext* current = session ? session->GetActiveContext() : nullptr;
    // db_ is the context workspace's database, which ApplyDialogFields later checks is still open.
    db_ = GetDataBase(current ? current->GetContextWorkspace() : nullptr);
    // Each label widget gets its paragraph key or its character key depending on the mode.
    const struct {
        WidgetID widget;
        const char* paragraphKey;
        const char* characterKey;
    } labels[] = {
        {kVelumoReportStyleLabelWidgetID, kVelumoCreateStyleReportParaStylesKey,
         kVelumoCreateStyleReportCharStylesKey},
        {kVelumoReportAttrLabelWidgetID, kVelumoCreateStyleReportParaAttributesKey,
         kVelumoCreateStyleReportCharAttributesKey},
    };
    for (const auto& label : labels) {
        InterfacePtr<ITextControlData> text(panel->FindWidget(label.widget, kVelumoWidgetSearchDepth),
                                            IID_ITEXTCONTROLDATA);
        if (text)
            text->SetString(PMString(paragraphMode_ ? label.paragraphKey : label.characterKey), kTrue, kTrue);
    }
    InterfacePtr<IWindow> window(this, IID_IWINDOW);
    if (window)
        window->SetTitle(PMString(paragraphMode_ ? kVelumoCreateStyleReportParaTitleKey
                                                 : kVelumoCreateStyleReportCharTitleKey));
}

// Returning kInvalidWidgetID accepts the dialog. With no style checked, an alert is shown and the
// style tree's widget is returned.
WidgetID VelumoExportStylesTreeViewDialogController::ValidateDialogFields(IActiveContext*) {
    IPanelControlData* panel = GetPanel();
    InterfacePtr<IVelumoOverrideTreeViewData> styles(
        panel ? panel->FindWidget(kVelumoReportParaTreeWidgetID, kVelumoWidgetSearchDepth) : nullptr,
        IID_IVELUMOOVERRIDETREEVIEWDATA);
    std::vector<VelumoTreeNode> checked;
    if (styles) styles->GetCheckedNodes(checked);
    if (!checked.empty()) return kInvalidWidgetID;
    CAlert::InformationAlert(PMString(kVelumoAlertNoStylesSelectedInReportKey));
    return kVelumoReportParaTreeWidgetID;
}

void VelumoExportStylesTreeViewDialogController::ApplyDialogFields(IActiveContext* context,
                                                                   const WidgetID& widget) {
    CDialogController::ApplyDialogFields(context, widget);
    // The report is written only for this one widget ID; any other returns right after the base
    // class.
    if (widget != WidgetID(0x602)) return;
    IPanelControlData* panel = GetPanel();
    if (!panel) return;
    IControlView* styleTree = panel->FindWidget(kVelumoReportParaTreeWidgetID, kVelumoWidgetSearchDepth);
    // This interface is only checked for presence, alongside the other three, before anything is
    // written.
    InterfacePtr<IPMUnknown> controller(styleTree, PMIID(0x66A));
    InterfacePtr<ITriStateControlData> inherited(
        panel->FindWidget(kVelumoReportInheritedWidgetID, kVelumoWidgetSearchDepth),
        IID_ITRISTATECONTROLDATA);
    InterfacePtr<IVelumoOverrideTreeViewData> styles(styleTree, IID_IVELUMOOVERRIDETREEVIEWDATA);
    InterfacePtr<IVelumoOverrideTreeViewData> attributes(
        panel->FindWidget(kVelumoReportAttrTreeWidgetID, kVelumoWidgetSearchDepth),
        IID_IVELUMOOVERRIDETREEVIEWDATA);
    if (!controller || !inherited || !styles || !attributes) return;
    // The styles are those of the document the trees show; once it is closed there is nothing to write.
    InterfacePtr<IPMUnknown> workspace(OpenWorkspaceOf(db_));
    if (!workspace) return;

    velumo::StyleReportRequest request;
    // The inherited check box decides between the full based-on chain with depth marks and the
    // style's own attributes only.
    request.inherited = inherited->IsSelected();
    styles->GetCheckedNodes(request.styles);
    attributes->GetCheckedNodes(request.attributes);
    // The tree is kept so headings can be sorted into panes and subgroups by their parents.
    request.attributeTree = attributes.get();

    InterfacePtr<ISaveFileDialog> dialog(CreateObject2<ISaveFileDialog>(kSaveFileDialogBoss));
    if (!dialog) return;
    PMString filter(kVelumoExportStylesTextFilesKey);
    filter.Translate();
    dialog->AddFilter(filter, Fixed("txt"));
    // The proposed file name is "Default_Styles_Report.txt".
    IDFile chosen(std::string("Default") + "_Styles_Report.txt");
    PMString title(kVelumoExportStylesToTextFileTitleKey);
    title.Translate();
    // A cancelled save dialog ends here, with nothing written.
    if (!dialog->DoDialog(&chosen, title)) return;

    // The mode is read from the tree again at write time rather than taken from initialization.
    paragraphMode_ = velumo::ReportMode(styleTree) ? kTrue : kFalse;
    request.paragraphs = paragraphMode_;
    request.db = db_;
    request.workspace = workspace.get();
    // If the write fails, the template is not offered.
    if (!velumo::WriteFileInPlace(chosen, velumo::StyleReportText(request))) return;
    // The lambda answers whether to open the template and returns true only when the alert returns
    // 1, its first button, "Yes".
    FlowIntoShippedTemplate("Velumo Template.inx", chosen, [] {
        return CAlert::ModalAlert(PMString(kVelumoOpenTemplateQuestionKey), Fixed("Yes"), Fixed("No"),
                                  PMString(), 1, CAlert::kNoteIcon) == 1;
    });
}
