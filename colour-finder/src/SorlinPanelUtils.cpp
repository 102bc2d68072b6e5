/*
 * Drives the colour finder panel's two swatch trees, source and replacement, with their chip
 * strips, usage texts and info texts. RefreshLists refilters and resorts both lists, rebuilds
 * their rows, shows each tree's selection through ShowSelection and then fills the statistics
 * fields. ShowSelection updates the buttons, the chips, the usage text and the description of a
 * single selected swatch. The SorlinDescription functions build text from plain values, and
 * GetSwatchDescription feeds them from a swatch's ink, gradient and colour data. The panel's own
 * IIntData holds the find result, which picks the find button's label and gates the change
 * buttons.
 */
#include "SorlinPanelUtils.h"

#include <cmath>

#include "DataInterfaces.h"
#include "IActiveContext.h"
#include "IColorData.h"
#include "IControlView.h"
#include "IDocument.h"
#include "IGradientData.h"
#include "IInkType.h"
#include "IPageList.h"
#include "IPanelControlData.h"
#include "ISession.h"
#include "ISorlinSwatchList.h"
#include "ISwatchUtils.h"
#include "ITextControlData.h"
#include "ITreeViewController.h"
#include "ITreeViewHierarchyAdapter.h"
#include "ITreeViewMgr.h"
#include "ITriStateControlData.h"
#include "IWidgetParent.h"
#include "PlugIn.h"
#include "SorlinHost.h"
#include "SorlinID.h"
#include "SorlinNodeID.h"
#include "SwatchIDs.h"

namespace SorlinDescription {

namespace {

// Wraps fixed text so that it is not looked up for translation.
PMString Literal(const char* text) { return PMString(text, PMString::kNoTranslate); }

void AppendRounded(PMString& text, PMReal value) {
    // Rounds half up by adding 0.5 before the floor: 2.5 gives 3 and -2.5 gives -2.
    text.AppendNumber(static_cast<int32>(std::floor(value.GetValue() + 0.5)));
}

}  // namespace

bool TypeText(int32 inkType, PMString& text) {
    static constexpr const char* kTypes[] = {"Undefined", "Process", "Spot", "Registration", "Mixed ink"};
    // Ink types -1 to 3 index kTypes shifted by one, so -1 is Undefined and 3 is Mixed ink; any
    // other value leaves text untouched.
    if (inkType < -1 || inkType > 3) return false;
    text = Literal(kTypes[inkType + 1]);
    return true;
}

bool GradientTypeText(int32 gradientType, PMString& text) {
    if (gradientType != 1 && gradientType != 2) return false;
    text = Literal(gradientType == 1 ? "Linear" : "Radial");
    return true;
}

bool ModeText(int32 space, const std::vector<PMReal>& components, PMString& text) {
    struct Mode {
        int32 space;
        const char* labels[4];
        int32 count;
        double scale;
    };
    // Each entry gives a colour space number, its labels, how many components to print and the
    // factor applied before rounding. For example, an RGB component of 0.5 prints 0.5 × 255 =
    // 127.5, which rounds to 128.
    static const Mode kModes[] = {{5, {"RGB   R:", "  G:", "  B:", ""}, 3, 255},
                                  {6, {"CMYK   C:", "  M:", "  Y:", "  K:"}, 4, 100},
                                  {7, {"Lab   L:", "  A:", "  B:", ""}, 3, 1}};
    // Space 9 gets only its label and no components.
    if (space == 9) {
        text = Literal("DeviceN  ");
        return true;
    }
    for (const Mode& mode : kModes) {
        if (mode.space != space) continue;
        PMString out = Literal("");
        for (int32 n = 0; n < mode.count; ++n) {
            const size_t at = static_cast<size_t>(n);
            out.Append(Literal(mode.labels[n]));
            // Components missing from the vector print as 0.
            AppendRounded(out, (at < components.size() ? components[at] : PMReal(0)) * mode.scale);
        }
        text = out;
        return true;
    }
    return false;
}

PMString UsageLines(const PMString& name, const SorlinUsageRecord& usage, const PMString& pages) {
    PMString text = Literal("");
    // Each count line is the label, the number and a line feed.
    const auto line = [&](const char* label, int32 count) {
        text.Append(Literal(label));
        text.AppendNumber(count);
        text.Append(UTF16TextChar(0x0A));
    };
    text.Append(name);
    text.Append(UTF16TextChar(0x0A));
    line("Used in Text ", usage.textRuns);
    line("Used in Paths or Frames ", usage.pageItems);
    line("Used in Graphics ", usage.graphics);
    line("Gradient ", usage.gradientStops);
    line("Tinted ", usage.tints);
    line("Text Styles ", usage.textStyles);
    line("Object Styles ", usage.objectStyles);
    line("Table Styles ", usage.tableStyles);
    text.Append(Literal("Pages "));
    text.Append(pages);
    text.Append(UTF16TextChar(0x0A));
    // The second line feed leaves an empty line between swatches when several usage texts are
    // joined.
    text.Append(UTF16TextChar(0x0A));
    text.SetTranslatable(kFalse);
    return text;
}

}  // namespace SorlinDescription

namespace {

// Null when there is no session.
IActiveContext* Context() {
    ISession* session = PlugInSession();
    return session ? session->GetActiveContext() : nullptr;
}

/// The database of the active context's document; null without one.
IDataBase* DocumentDataBase() {
    IActiveContext* context = Context();
    IDocument* document = context ? context->GetContextDocument() : nullptr;
    return document ? ::GetDataBase(document) : nullptr;
}

template <class T>
InterfacePtr<T> WidgetAs(IPanelControlData* panel, const WidgetID& id, PMIID iid = PMIID(T::kDefaultIID)) {
    IControlView* view = panel ? panel->FindWidget(id) : nullptr;
    return InterfacePtr<T>(QueryAs<T>(view, iid));
}

void SetWidgetText(IPanelControlData* panel, const WidgetID& id, const PMString& text) {
    InterfacePtr<ITextControlData> data = WidgetAs<ITextControlData>(panel, id);
    if (data) data->SetString(text, kTrue, kTrue);
}

void SetWidgetNumbers(IPanelControlData* panel, const WidgetID& id, std::initializer_list<int32> numbers) {
    PMString text;
    for (int32 number : numbers) {
        // Numbers are joined by slashes, so {12, 5} gives "12/5".
        if (!text.IsEmpty()) text.Append(PMString("/", PMString::kNoTranslate));
        text.AppendNumber(number);
    }
    text.SetTranslatable(kFalse);
    SetWidgetText(panel, id, text);
}

int32 FindResult(IPanelControlData* panel) {
    InterfacePtr<IIntData> result(panel, UseDefaultIID());
    // Without an IIntData the result reads 0, the same value RefreshLists resets it to; 0 selects
    // the find-first label and disables the change buttons.
    return result ? result->Get() : 0;
}

bool HasSelection(IPanelControlData* panel, const WidgetID& tree) {
    InterfacePtr<ITreeViewController> controller = WidgetAs<ITreeViewController>(panel, tree);
    if (!controller) return false;
    NodeIDList nodes;
    controller->GetSelectedItems(nodes);
    return !nodes.empty();
}

/// The usage text of the swatches among `nodes`, or nothing without a document.
void WriteUsage(IPanelControlData* panel, const WidgetID& textWidget, const K2Vector<NodeID>& nodes) {
    IDataBase* db = DocumentDataBase();
    InterfacePtr<ISorlinSwatchUtils> utils = SorlinHost::Utils<ISorlinSwatchUtils>();
    InterfacePtr<ISwatchUtils> swatches = SorlinHost::Utils<ISwatchUtils>();
    if (!db || !utils || !swatches) return;
    // Seeds one empty record per selected swatch before the map goes to CopyUsage; a duplicate UID
    // shares a single entry.
    SorlinUsageMap usage;
    for (const NodeID& node : nodes) {
        TreeNodePtr<SorlinNodeID> swatch(node);
        if (swatch) usage[swatch->GetUID()] = SorlinUsageRecord();
    }
    utils->CopyUsage(usage);
    // The page list is read from the document's root object; without it, every swatch's pages read
    // "-".
    InterfacePtr<IPageList> pageList = SorlinHost::Object<IPageList>(db, db->GetRootUID());
    PMString text;
    for (const NodeID& node : nodes) {
        TreeNodePtr<SorlinNodeID> swatch(node);
        if (!swatch) continue;
        const SorlinUsageRecord& record = usage[swatch->GetUID()];
        PMString name = swatches->GetShownName(db, swatch->GetUID());
        name.Translate();
        name.SetTranslatable(kFalse);
        UIDList pages(db);
        // Only the UIDs stored as values in record.pages go into the page list.
        for (const auto& page : record.pages) pages.Append(page.second);
        PMString pagesText =
            pageList ? pageList->GetPageListString(pages, kFalse, kTrue, kFalse, kFalse, kTrue) : PMString();
        if (pagesText.IsEmpty()) pagesText = PMString("-", PMString::kNoTranslate);
        text.Append(SorlinDescription::UsageLines(name, record, pagesText));
    }
    text.SetTranslatable(kFalse);
    SetWidgetText(panel, textWidget, text);
}

void WriteTreeUsage(const SorlinPanelUtils* utils, IPanelControlData* panel, const WidgetID& tree,
                    const WidgetID& textWidget) {
    InterfacePtr<ITreeViewController> controller = WidgetAs<ITreeViewController>(panel, tree);
    if (!controller) return;
    K2Vector<NodeID> nodes;
    utils->GetSelectedNodes(controller.get(), nodes);
    WriteUsage(panel, textWidget, nodes);
}

void Invalidate(IPanelControlData* panel, const WidgetID& id) {
    if (IControlView* view = panel ? panel->FindWidget(id) : nullptr) view->Invalidate();
}

// The widget IDs of one side of the panel; kSides lists the source side first, then the
// replacement side.
struct Side {
    WidgetID tree, sortBar, chips, usage, info;
};
constexpr Side kSides[] = {
    {kSorlinSourceTreeWidgetID, kSorlinSourceSortBarWidgetID, kSorlinSourceChipsWidgetID,
     kSorlinSourceUsageWidgetID, kSorlinSourceInfoWidgetID},
    {kSorlinReplacementTreeWidgetID, kSorlinReplacementSortBarWidgetID, kSorlinReplacementChipsWidgetID,
     kSorlinReplacementUsageWidgetID, kSorlinReplacementInfoWidgetID},
};

}  // namespace

void SorlinPanelUtils::GetSelectedNodes(ITreeViewController* tree, K2Vector<NodeID>& nodes) const {
    InterfacePtr<ITreeViewHierarchyAdapter> adapter(tree, UseDefaultIID());
    // Without a tree or adapter, nodes is left as it was; found nodes are appended to whatever
    // nodes already holds.
    if (!tree || !adapter) return;
    // Depth first: each selected child, then its own children, before its next sibling.
    struct Walk {
        static void Children(const ITreeViewController* tree, const ITreeViewHierarchyAdapter* adapter,
                             const NodeID& parent, K2Vector<NodeID>& nodes) {
            const int32 count = adapter->GetNumChildren(parent);
            for (int32 n = 0; n < count; ++n) {
                const NodeID child = adapter->GetNthChild(parent, n);
                if (tree->IsSelected(child)) nodes.push_back(child);
                // Children of unselected nodes are still searched, so a selected child under an
                // unselected parent is found; the root itself is never tested.
                if (adapter->GetNumChildren(child) > 0) Children(tree, adapter, child, nodes);
            }
        }
    };
    Walk::Children(tree, adapter.get(), adapter->GetRootNode(), nodes);
}

void SorlinPanelUtils::RefreshLists(IPanelControlData* panel) const {
    InterfacePtr<IIntData> result(panel, UseDefaultIID());
    // Resetting the find result before the lists change makes UpdateButtons, reached through
    // ShowSelection, disable Change and Change/Find.
    if (result) result->Set(0);
    for (const Side& side : kSides) {
        InterfacePtr<IIntData> key = WidgetAs<IIntData>(panel, side.sortBar);
        InterfacePtr<ISorlinSwatchList> list = WidgetAs<ISorlinSwatchList>(panel, side.tree);
        InterfacePtr<ITreeViewMgr> rows = WidgetAs<ITreeViewMgr>(panel, side.tree);
        // A side missing any of these interfaces stops the whole refresh, statistics included.
        if (!key || !list || !rows) return;
        // Sort keys outside 0 to 12 fall back to 0, which skips sorting and keeps the filtered
        // order.
        if (key->Get() < 0 || key->Get() > 12) key->Set(0);
        list->ApplyFilter();
        if (key->Get() != 0) {
            // Every non-zero key is preceded by a descending name sort.
            list->SortBy(ISorlinSwatchList::kSortNameDescending);
            list->SortBy(key->Get());
        }
        // The rows are rebuilt from the refiltered list before the selection is read back.
        rows->ChangeRoot();
        ShowSelection(panel, side.tree, side.chips, side.usage, side.info);
        Invalidate(panel, side.chips);
        Invalidate(panel, side.info);
    }
    WriteTreeUsage(this, panel, kSorlinSourceTreeWidgetID, kSorlinSourceUsageWidgetID);
    WriteTreeUsage(this, panel, kSorlinReplacementTreeWidgetID, kSorlinReplacementUsageWidgetID);

    InterfacePtr<ISorlinSwatchUtils> utils = SorlinHost::Utils<ISorlinSwatchUtils>();
    if (!utils) return;
    int32 total = 0, used = 0, unnamed = 0, spot = 0, gradient = 0, tinted = 0, inGraphics = 0;
    utils->GetStatistics(total, used, unnamed, spot, gradient, tinted, inGraphics);
    // Total and used share one field and appear as "total/used".
    SetWidgetNumbers(panel, kSorlinTotalUsedWidgetID, {total, used});
    SetWidgetNumbers(panel, kSorlinUnnamedWidgetID, {unnamed});
    SetWidgetNumbers(panel, kSorlinSpotWidgetID, {spot});
    SetWidgetNumbers(panel, kSorlinGradientWidgetID, {gradient});
    SetWidgetNumbers(panel, kSorlinTintedWidgetID, {tinted});
    SetWidgetNumbers(panel, kSorlinInGraphicsWidgetID, {inGraphics});
    // The add button is enabled only while the unnamed count is above zero.
    if (IControlView* add = panel ? panel->FindWidget(kSorlinAddUnnamedButtonWidgetID) : nullptr)
        add->Enable(unnamed > 0 ? kTrue : kFalse);
}

void SorlinPanelUtils::ShowSelection(IPanelControlData* panel, const WidgetID& tree, const WidgetID& chips,
                                     const WidgetID& usageText, const WidgetID& infoText) const {
    // The buttons are updated first, even when a missing document or tree skips everything else.
    UpdateButtons(panel);
    IDataBase* db = DocumentDataBase();
    InterfacePtr<ITreeViewController> controller = WidgetAs<ITreeViewController>(panel, tree);
    if (!db || !controller) return;
    K2Vector<NodeID> nodes;
    GetSelectedNodes(controller.get(), nodes);

    InterfacePtr<IUIDListData> strip = WidgetAs<IUIDListData>(panel, chips);
    if (!strip) return;
    UIDList swatches(db);
    for (const NodeID& node : nodes) {
        TreeNodePtr<SorlinNodeID> swatch(node);
        // A node that is not a swatch node ends the strip, and later swatches are left out of it.
        if (!swatch) break;
        swatches.Append(swatch->GetUID());
    }
    strip->Set(swatches);
    Invalidate(panel, chips);

    WriteUsage(panel, usageText, nodes);

    PMString name, type, mode;
    // Only a single selection is described; no selection or several selections leave all three
    // texts empty.
    if (nodes.size() == 1) {
        TreeNodePtr<SorlinNodeID> swatch(nodes[0]);
        if (swatch) GetSwatchDescription(UIDRef(db, swatch->GetUID()), &name, &type, &mode);
    }
    IControlView* info = panel->FindWidget(infoText);
    const PMIID texts[] = {IID_ISORLINNAMEDATA, IID_ISORLINTYPEDATA, IID_ISORLINMODEDATA};
    const PMString* values[] = {&name, &type, &mode};
    // The loop does nothing without an info widget, and it returns at the first missing string
    // interface.
    for (int32 n = 0; n < 3 && info; ++n) {
        InterfacePtr<IStringData> data(QueryAs<IStringData>(info, texts[n]));
        if (!data) return;
        data->Set(*values[n]);
        info->Invalidate();
    }
}

void SorlinPanelUtils::UpdateFindButton(IPanelControlData* panel) const {
    SetWidgetText(panel, kSorlinFindButtonWidgetID,
                  PMString(FindResult(panel) != 0 ? kSorlinFindNextButtonKey : kSorlinFindFirstButtonKey));
}

void SorlinPanelUtils::UpdateButtons(IPanelControlData* panel) const {
    if (!panel) return;
    const bool s = HasSelection(panel, kSorlinSourceTreeWidgetID);
    const bool t = HasSelection(panel, kSorlinReplacementTreeWidgetID);
    const bool d = DocumentDataBase() != nullptr;
    // Change and Change/Find need both trees selected and a find result other than 0 or 1. Change
    // All needs both selections plus either a document or the redefine-style box checked. For
    // example, r = 2 with both trees selected and a document open enables all three.
    const int32 r = FindResult(panel);
    InterfacePtr<ITriStateControlData> redefine =
        WidgetAs<ITriStateControlData>(panel, kSorlinRedefineStyleWidgetID);
    const bool b = redefine && redefine->IsSelected();
    const auto enable = [&](const WidgetID& id, bool on) {
        if (IControlView* button = panel->FindWidget(id)) button->Enable(on ? kTrue : kFalse);
    };
    enable(kSorlinFindButtonWidgetID, s && d);
    enable(kSorlinChangeButtonWidgetID, s && r != 0 && r != 1 && t);
    enable(kSorlinChangeFindButtonWidgetID, s && r != 0 && r != 1 && t);
    enable(kSorlinChangeAllButtonWidgetID, s && t && (d || b));
}

IPMUnknown* SorlinPanelUtils::GetDialogRef(IWidgetParent* widget) const {
    if (!widget) return nullptr;
    InterfacePtr<IPMUnknown> parent(widget->GetParent());
    // Climbs the widget parents until it reaches one of the colours dialog boss class; returns
    // null when the chain ends first.
    while (parent) {
        if (::GetClass(parent.get()) == kSorlinColorsDialogBoss) return parent.get();  // kept by its tree
        InterfacePtr<IWidgetParent> up(parent, UseDefaultIID());
        parent.reset(up ? up->GetParent() : nullptr);
    }
    return nullptr;
}

void SorlinPanelUtils::GetSwatchDescription(const UIDRef& swatch, PMString* name, PMString* type,
                                            PMString* mode) const {
    IDataBase* db = swatch.GetDataBase();
    // Each of the three outputs may be null, and each is written only when it is requested and its
    // data exists.
    if (!db || swatch.GetUID() == kInvalidUID) return;
    InterfacePtr<ISwatchUtils> swatches = SorlinHost::Utils<ISwatchUtils>();
    if (name && swatches) {
        *name = swatches->GetShownName(db, swatch.GetUID());
        name->Translate();
        name->SetTranslatable(kFalse);
    }
    InterfacePtr<IInkType> ink = SorlinHost::Object<IInkType>(db, swatch.GetUID());
    // Ink type data takes precedence; only a swatch without it and of swatch kind 6 is described
    // by its gradient type.
    if (type && ink) {
        SorlinDescription::TypeText(ink->GetInkType(), *type);
    } else if (type && swatches && swatches->GetSwatchKind(db, swatch.GetUID()) == 6) {
        InterfacePtr<IGradientData> gradient = SorlinHost::Object<IGradientData>(db, swatch.GetUID());
        if (gradient) SorlinDescription::GradientTypeText(gradient->GetGradientType(), *type);
    }
    InterfacePtr<IColorData> color = SorlinHost::Object<IColorData>(db, swatch.GetUID());
    // The mode comes from colour data alone, so it is set independently of which type text was
    // chosen.
    if (mode && color)
        SorlinDescription::ModeText(color->GetColorSpace(), color->GetColorComponents(), *mode);
}
