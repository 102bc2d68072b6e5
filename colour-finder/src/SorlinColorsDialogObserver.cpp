/*
 * Handles the colour dialog's buttons, find boxes and nine option boxes, all attached in
 * AutoAttach. Update sends button clicks to Find, Change, ChangeAll, Report, AddUnnamedColors or
 * ToggleInfo. With the option or alt key down it also sets an alternate pattern on the option
 * boxes. Find keeps its result in an integer on the panel, and both the controller and InSequence
 * reset it to 0. As a result, the first Find after opening or after any change passes kTrue as its
 * second argument. Changes run inside a named command sequence that also rescans usage and
 * refreshes the lists.
 */
#include "SorlinColorsDialogObserver.h"

#include "CmdUtils.h"
#include "DataInterfaces.h"
#include "IActiveContext.h"
#include "ICommandSequence.h"
#include "IControlView.h"
#include "IDialog.h"
#include "IDialogController.h"
#include "IDocument.h"
#include "IPanelControlData.h"
#include "ISession.h"
#include "ISorlinPanelUtils.h"
#include "ISorlinSwatchUtils.h"
#include "ISubject.h"
#include "ITextControlData.h"
#include "ITreeViewController.h"
#include "ITriStateControlData.h"
#include "InterfacePtr.h"
#include "PlugIn.h"
#include "SorlinHost.h"
#include "SorlinID.h"
#include "SorlinNodeID.h"
#include "SorlinShell.h"
#include "UIIDs.h"
#include "VirtualKey.h"

namespace SorlinOptionBoxes {

namespace {

// The nine option boxes have consecutive widget IDs. n runs from 0 to 8 in the order redefine
// style, tints, gradients, stroke, fill, gap, text, tables, effects, matching how the controller
// reads the preferences.
WidgetID Box(int32 n) { return WidgetID(kSorlinRedefineStyleWidgetID.Get() + static_cast<uint32>(n)); }

}  // namespace

// A missing panel, widget or tri-state interface reads as kFalse.
void Read(IPanelControlData* panel, bool16 (&options)[9]) {
    for (int32 n = 0; n < 9; ++n) {
        IControlView* box = panel ? panel->FindWidget(Box(n)) : nullptr;
        InterfacePtr<ITriStateControlData> state(box, UseDefaultIID());
        options[n] = state && state->IsSelected() ? kTrue : kFalse;
    }
}

// For a widget outside the nine boxes, every option is cleared. Otherwise the clicked box's
// current state picks the pattern.
void AltPattern(const WidgetID& widget, bool16 (&options)[9]) {
    const uint32 first = kSorlinRedefineStyleWidgetID.Get();
    if (widget.Get() < first || widget.Get() >= first + 9) {
        for (bool16& option : options) option = kFalse;
        return;
    }
    const int32 clicked = static_cast<int32>(widget.Get() - first);
    const bool16 nowSelected = options[clicked];
    // Example: if clicked index 3 reads selected, box 3 becomes kFalse and the other eight become
    // kTrue. If it reads unselected, box 3 becomes kTrue and the other eight become kFalse.
    for (int32 n = 0; n < 9; ++n) options[n] = (n == clicked) == (nowSelected != kFalse) ? kFalse : kTrue;
}

}  // namespace SorlinOptionBoxes

namespace {

// AutoAttach and AutoDetach both walk these same arrays, so any widget listed here is attached and
// detached alike. Update dispatches on each button.
constexpr WidgetID kButtons[] = {kSorlinFindButtonWidgetID,      kSorlinChangeButtonWidgetID,
                                 kSorlinChangeAllButtonWidgetID, kSorlinChangeFindButtonWidgetID,
                                 kSorlinReportButtonWidgetID,    kSorlinAddUnnamedButtonWidgetID,
                                 kSorlinShowInfoButtonWidgetID};
constexpr WidgetID kFindBoxes[] = {kSorlinSourceFindBoxWidgetID, kSorlinReplacementFindBoxWidgetID};

InterfacePtr<ISorlinPanelUtils> PanelUtils() { return SorlinHost::Utils<ISorlinPanelUtils>(); }
InterfacePtr<ISorlinSwatchUtils> SwatchUtils() { return SorlinHost::Utils<ISorlinSwatchUtils>(); }

IDataBase* DocumentDataBase(IActiveContext* context) {
    IDocument* document = context ? context->GetContextDocument() : nullptr;
    return document ? ::GetDataBase(document) : nullptr;
}

// Returns an empty vector when the tree has no controller or the panel utilities are missing.
K2Vector<NodeID> SelectedNodes(IPanelControlData* panel, const WidgetID& tree) {
    K2Vector<NodeID> nodes;
    InterfacePtr<ITreeViewController> controller(panel->FindWidget(tree), UseDefaultIID());
    InterfacePtr<ISorlinPanelUtils> utils = PanelUtils();
    if (controller && utils) utils->GetSelectedNodes(controller.get(), nodes);
    return nodes;
}

/// The selected source swatches, up to the first node that is not a swatch.
UIDList Sources(IPanelControlData* panel, IDataBase* db) {
    UIDList sources(db);
    for (const NodeID& node : SelectedNodes(panel, kSorlinSourceTreeWidgetID)) {
        TreeNodePtr<SorlinNodeID> swatch(node);
        if (!swatch) break;
        sources.Append(swatch->GetUID());
    }
    return sources;
}

/// The first selected replacement swatch; UID 0 when none is.
UID Replacement(IPanelControlData* panel) {
    const K2Vector<NodeID> nodes = SelectedNodes(panel, kSorlinReplacementTreeWidgetID);
    if (nodes.empty()) return kInvalidUID;
    TreeNodePtr<SorlinNodeID> swatch(nodes[0]);
    return swatch ? swatch->GetUID() : kInvalidUID;
}

// This is the same integer that Find reads and the controller resets.
void SetFindResult(IPanelControlData* panel, int32 value) {
    InterfacePtr<IIntData> result(panel, UseDefaultIID());
    if (result) result->Set(value);
}

/// Runs `work` in a command sequence named by `key`, then scans again and refreshes the lists.
template <class Work>
void InSequence(IPanelControlData* panel, const char* key, Work work) {
    ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
    if (sequence) sequence->SetName(PMString(key));
    work();
    InterfacePtr<ISorlinSwatchUtils> swatches = SwatchUtils();
    if (swatches) swatches->CollectUsage();
    SetFindResult(panel, 0);
    InterfacePtr<ISorlinPanelUtils> utils = PanelUtils();
    if (utils) utils->RefreshLists(panel);
    if (sequence) CmdUtils::EndCommandSequence(sequence);
}

}  // namespace

// Buttons are watched for boolean changes, find boxes for text changes and the nine option boxes
// for tri-state changes. AutoDetach undoes the same three sets.
void SorlinColorsDialogObserver::AutoAttach() {
    CDialogObserver::AutoAttach();
    InterfacePtr<IPanelControlData> panel(this, UseDefaultIID());
    if (!panel) return;
    for (const WidgetID& button : kButtons) AttachToWidget(button, IID_IBOOLEANCONTROLDATA, panel.get());
    for (const WidgetID& box : kFindBoxes) AttachToWidget(box, IID_ITEXTCONTROLDATA, panel.get());
    for (int32 n = 0; n < 9; ++n)
        AttachToWidget(WidgetID(kSorlinRedefineStyleWidgetID.Get() + static_cast<uint32>(n)),
                       IID_ITRISTATECONTROLDATA, panel.get());
}

void SorlinColorsDialogObserver::AutoDetach() {
    CDialogObserver::AutoDetach();
    InterfacePtr<IPanelControlData> panel(this, UseDefaultIID());
    if (!panel) return;
    for (const WidgetID& button : kButtons) DetachFromWidget(button, IID_IBOOLEANCONTROLDATA, panel.get());
    for (const WidgetID& box : kFindBoxes) DetachFromWidget(box, IID_ITEXTCONTROLDATA, panel.get());
    for (int32 n = 0; n < 9; ++n)
        DetachFromWidget(WidgetID(kSorlinRedefineStyleWidgetID.Get() + static_cast<uint32>(n)),
                         IID_ITRISTATECONTROLDATA, panel.get());
}

// Base handling runs first. A text change refreshes the lists, and the option-key pattern applies
// to any change while the key is down. With no document, a non-false change of the redefine-style
// box refreshes the lists and stops there. Buttons act only on kFalseStateMessage, after which the
// find and other buttons are updated.
void SorlinColorsDialogObserver::Update(const ClassID& change, ISubject* subject, const PMIID& protocol,
                                        void* changedBy) {
    CDialogObserver::Update(change, subject, protocol, changedBy);
    InterfacePtr<IPanelControlData> panel(this, UseDefaultIID());
    InterfacePtr<IControlView> view(subject, UseDefaultIID());
    InterfacePtr<ISorlinPanelUtils> utils = PanelUtils();
    if (!panel || !view || !utils) return;
    const WidgetID widget = view->GetWidgetID();

    if (change == kTextChangeStateMessage) utils->RefreshLists(panel.get());
    if (IsOptionAltKeyPressed()) {
        bool16 options[9];
        SorlinOptionBoxes::Read(panel.get(), options);
        SorlinOptionBoxes::AltPattern(widget, options);
        // All nine boxes must exist before any box is set, so the pattern is applied whole or not
        // at all.
        bool found = true;
        for (int32 n = 0; n < 9; ++n)
            found = found &&
                    panel->FindWidget(WidgetID(kSorlinRedefineStyleWidgetID.Get() + static_cast<uint32>(n)));
        for (int32 n = 0; n < 9 && found; ++n) {
            InterfacePtr<ITriStateControlData> box(
                panel->FindWidget(WidgetID(kSorlinRedefineStyleWidgetID.Get() + static_cast<uint32>(n))),
                UseDefaultIID());
            if (box)
                box->SetState(
                    options[n] ? ITriStateControlData::kSelected : ITriStateControlData::kUnselected, kTrue,
                    kFalse);
        }
    }

    ISession* session = PlugInSession();
    IActiveContext* context = session ? session->GetActiveContext() : nullptr;
    // Without an active context no button acts, and the button states are not updated.
    if (!context) return;
    if (!context->GetContextDocument() && widget == kSorlinRedefineStyleWidgetID &&
        change != kFalseStateMessage) {
        utils->RefreshLists(panel.get());
        return;
    }
    if (change != kFalseStateMessage) return;

    if (widget == kSorlinFindButtonWidgetID) {
        Find(panel.get(), context);
    } else if (widget == kSorlinChangeButtonWidgetID) {
        Change(panel.get(), context);
    } else if (widget == kSorlinChangeAllButtonWidgetID) {
        ChangeAll(panel.get(), context);
    } else if (widget == kSorlinChangeFindButtonWidgetID) {
        // Change leaves the find result at 0 through InSequence, so this Find passes kTrue as its
        // second argument.
        Change(panel.get(), context);
        Find(panel.get(), context);
    } else if (widget == kSorlinReportButtonWidgetID) {
        Report(context);
    } else if (widget == kSorlinAddUnnamedButtonWidgetID) {
        AddUnnamedColors(panel.get(), context);
    } else if (widget == kSorlinShowInfoButtonWidgetID) {
        ToggleInfo(panel.get());
    }
    utils->UpdateFindButton(panel.get());
    utils->UpdateButtons(panel.get());
}

void SorlinColorsDialogObserver::Find(IPanelControlData* panel, IActiveContext* context) {
    IDataBase* db = DocumentDataBase(context);
    InterfacePtr<ISorlinSwatchUtils> swatches = SwatchUtils();
    InterfacePtr<IIntData> result(panel, UseDefaultIID());
    if (!db || !swatches || !result) return;
    bool16 o[9];
    SorlinOptionBoxes::Read(panel, o);
    // A stored result of 0 passes kTrue as the second argument. The returned value becomes the
    // stored result for the next click.
    result->Set(swatches->FindNextUse(Sources(panel, db), result->Get() == 0 ? kTrue : kFalse, o[0], o[1],
                                      o[2], o[3], o[4], o[5], o[6], o[7], o[8]));
}

void SorlinColorsDialogObserver::Change(IPanelControlData* panel, IActiveContext* context) {
    if (!DocumentDataBase(context)) return;
    // The replacement is read before the sequence begins and is kInvalidUID when no replacement is
    // selected.
    const UID target = Replacement(panel);
    InSequence(panel, kSorlinChangeSwatchKey, [&] {
        InterfacePtr<ISorlinSwatchUtils> swatches = SwatchUtils();
        if (swatches) swatches->ApplyToSelection(target);
    });
}

void SorlinColorsDialogObserver::ChangeAll(IPanelControlData* panel, IActiveContext* context) {
    IDataBase* db = DocumentDataBase(context);
    // With no front document, the active workspace's database is used and the sources are looked
    // up there. ChangeSwatches then changes styles only and stops before stories and page items if
    // no document is found for that database.
    if (!db) {
        IPMUnknown* workspace = SorlinHost::ActiveWorkspace();
        db = workspace ? ::GetDataBase(workspace) : nullptr;
    }
    if (!db) return;
    const UIDList sources = Sources(panel, db);
    const UID target = Replacement(panel);
    // The boxes are read outside the sequence and passed in the order ChangeSwatches takes:
    // redefine style, tints, gradients, stroke, fill, gap, text, tables, effects.
    bool16 o[9];
    SorlinOptionBoxes::Read(panel, o);
    InSequence(panel, kSorlinChangeAllSwatchesKey, [&] {
        InterfacePtr<ISorlinSwatchUtils> swatches = SwatchUtils();
        if (swatches)
            swatches->ChangeSwatches(sources, target, o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7], o[8]);
    });
}

void SorlinColorsDialogObserver::Report(IActiveContext*) {
    // Runs the report as a movable modal dialog and blocks until it closes, before this dialog is
    // refilled.
    IDialog* dialog = SorlinShell::CreateDialog(kSorlinReportDialogRsrcID, IDialog::kMovableModal);
    if (!dialog) return;
    dialog->Open();
    dialog->WaitForDialog();
    // The report may have brought another document in front: fill the dialog from the context now.
    ISession* session = PlugInSession();
    InterfacePtr<IDialogController> controller(this, UseDefaultIID());
    if (controller && session) controller->InitializeDialogFields(session->GetActiveContext());
}

void SorlinColorsDialogObserver::AddUnnamedColors(IPanelControlData* panel, IActiveContext* context) {
    IDocument* document = context ? context->GetContextDocument() : nullptr;
    InterfacePtr<ISorlinSwatchUtils> swatches = SwatchUtils();
    InterfacePtr<ISorlinPanelUtils> utils = PanelUtils();
    if (!document || !swatches || !utils) return;
    // The lists are refreshed afterwards without a new usage scan or a find-result reset.
    swatches->AddUnnamedColors(::GetDataBase(document), ::GetUID(document));
    utils->RefreshLists(panel);
}

void SorlinColorsDialogObserver::ToggleInfo(IPanelControlData* panel) {
    IControlView* info = panel->FindWidget(kSorlinInfoPanelWidgetID);
    IControlView* options = panel->FindWidget(kSorlinOptionsPanelWidgetID);
    IControlView* button = panel->FindWidget(kSorlinShowInfoButtonWidgetID);
    InterfacePtr<IControlView> dialog(panel, UseDefaultIID());
    if (!info || !options || !button || !dialog) return;
    // The info panel's visibility decides the direction. Showing moves the options panel from y
    // 330 to 500 and grows the dialog height from 400 to 570, 170 each. Hiding reverses both moves
    // and swaps the button's label back.
    const bool show = !info->IsVisible();
    options->MoveTo(PMPoint(15, show ? 500 : 330));
    info->Show(show ? kTrue : kFalse);
    dialog->Resize(PMPoint(700, show ? 570 : 400));
    InterfacePtr<ITextControlData> text(button, UseDefaultIID());
    if (text)
        text->SetString(PMString(show ? kSorlinHideInfoButtonKey : kSorlinShowInfoButtonKey), kTrue, kTrue);
}
