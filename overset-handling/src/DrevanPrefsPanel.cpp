/*
 * Runs the preference dialog: the controller fills the widgets from the workspace preferences and,
 * on apply, writes them back through one command per preference, in the order append page, resize,
 * template, placement, remove mark. The first missing widget or failed command ends the apply,
 * leaving the later preferences unchanged. The dialog observer listens to four of the radio
 * buttons. Widgets are found through FindWidget at depth kSearchDepth.
 */
#include "DrevanPrefsPanel.h"

#include "CmdUtils.h"
#include "DataInterfaces.h"
#include "DrevanID.h"
#include "DrevanPrefs.h"
#include "IControlView.h"
#include "IPanelControlData.h"
#include "ITriStateControlData.h"
#include "InterfacePtr.h"
#include "UIIDs.h"

namespace {

constexpr WidgetID kTemplateClusterWidgetID{kDrevanPrefix + 0x02};
constexpr WidgetID kTemplateOnWidgetID{kDrevanPrefix + 0x03};
constexpr WidgetID kTemplateOffWidgetID{kDrevanPrefix + 0x04};
constexpr WidgetID kPlacementClusterWidgetID{kDrevanPrefix + 0x06};
constexpr WidgetID kAfterPageWidgetID{kDrevanPrefix + 0x07};
constexpr WidgetID kAfterSectionWidgetID{kDrevanPrefix + 0x08};
constexpr WidgetID kAtEndWidgetID{kDrevanPrefix + 0x09};
constexpr WidgetID kRemoveFlagWidgetID{kDrevanPrefix + 0x0A};
constexpr WidgetID kResizeWidgetID{kDrevanPrefix + 0x0B};
constexpr WidgetID kAppendPageWidgetID{kDrevanPrefix + 0x0C};

constexpr int32 kSearchDepth = 9999;

/// The radio buttons the observer listens to (not "after the section").
const WidgetID kObservedRadios[] = {kTemplateOnWidgetID, kTemplateOffWidgetID, kAfterPageWidgetID,
                                    kAtEndWidgetID};

// The caller takes the returned reference, which forget() releases from the local pointer; the
// callers here hold it in an InterfacePtr.
ITriStateControlData* QueryTriState(IPanelControlData* panel, WidgetID widget) {
    IControlView* view = panel ? panel->FindWidget(widget, kSearchDepth) : nullptr;
    return QueryAs<ITriStateControlData>(view).forget();
}

/// Selects `button` in `cluster` and deselects its other buttons.
void SelectInCluster(IPanelControlData* panel, WidgetID cluster, WidgetID button) {
    IControlView* view = panel ? panel->FindWidget(cluster, kSearchDepth) : nullptr;
    InterfacePtr<IPanelControlData> buttons(view, IID_IPANELCONTROLDATA);
    // A missing cluster gives no loop; children without tri-state data are skipped, so only real
    // buttons change.
    for (int32 i = 0; buttons && i < buttons->Length(); ++i) {
        IControlView* radio = buttons->GetWidget(i);
        InterfacePtr<ITriStateControlData> state(radio, IID_ITRISTATECONTROLDATA);
        if (!state) continue;
        if (radio->GetWidgetID() == button)
            state->Select(kTrue, kTrue);
        else
            state->Deselect(kTrue, kTrue);
    }
}

/// The selected button of `cluster`; kInvalidWidgetID when none is or the cluster is missing.
WidgetID SelectedInCluster(IPanelControlData* panel, WidgetID cluster) {
    IControlView* view = panel ? panel->FindWidget(cluster, kSearchDepth) : nullptr;
    InterfacePtr<IPanelControlData> buttons(view, IID_IPANELCONTROLDATA);
    // The first selected button in child order is returned, even if others are selected too.
    for (int32 i = 0; buttons && i < buttons->Length(); ++i) {
        InterfacePtr<ITriStateControlData> state(buttons->GetWidget(i), IID_ITRISTATECONTROLDATA);
        if (state && state->IsSelected()) return buttons->GetWidget(i)->GetWidgetID();
    }
    return kInvalidWidgetID;
}

/// Processes preference command `cls` with a boolean.
ErrorCode StoreBool(ClassID cls, bool16 value) {
    // Returns kFailure when the command or its IBoolData cannot be had, else the code
    // ProcessCommand gives.
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
    InterfacePtr<IBoolData> data(cmd, UseDefaultIID());
    if (!cmd || !data) return kFailure;
    data->Set(value);
    return CmdUtils::ProcessCommand(cmd.get());
}

/// Reads check box `widget` into `selected`; false when it is missing.
bool CheckBox(IPanelControlData* panel, WidgetID widget, bool16& selected) {
    InterfacePtr<ITriStateControlData> box(QueryTriState(panel, widget));
    if (!box) return false;
    selected = box->IsSelected();
    return true;
}

}  // namespace

void DrevanPrefsDialogController::InitializeDialogFields(IActiveContext* context) {
    CDialogController::InitializeDialogFields(context);
    InterfacePtr<IDrevanPluginData> prefs = QueryDrevanPrefs();
    if (!prefs) return;
    IPanelControlData* panel = GetPanel();
    SelectInCluster(panel, kTemplateClusterWidgetID,
                    prefs->GetUseTemplate() ? kTemplateOnWidgetID : kTemplateOffWidgetID);
    // A stored 1 selects after the section and 2 selects at the end; 0 and any other value, say 5,
    // select after the page.
    const int32 placement = prefs->GetPagePlacement();
    SelectInCluster(panel, kPlacementClusterWidgetID,
                    placement == 1   ? kAfterSectionWidgetID
                    : placement == 2 ? kAtEndWidgetID
                                     : kAfterPageWidgetID);
    // The resize box shows GetFlag: the preferences' flag field is the resize choice.
    const std::pair<WidgetID, bool16> boxes[] = {{kAppendPageWidgetID, prefs->GetAppendPage()},
                                                 {kResizeWidgetID, prefs->GetFlag()},
                                                 {kRemoveFlagWidgetID, prefs->GetRemoveFlag()}};
    for (const auto& [widget, on] : boxes) {
        InterfacePtr<ITriStateControlData> box(QueryTriState(panel, widget));
        // A missing box ends the loop: if the append-page box is missing, the resize and
        // remove-mark boxes keep their states.
        if (!box) return;
        if (on)
            box->Select(kTrue, kTrue);
        else
            box->Deselect(kTrue, kTrue);
    }
}

void DrevanPrefsDialogController::ApplyDialogFields(IActiveContext* context, const WidgetID& widget) {
    CDialogController::ApplyDialogFields(context, widget);
    IPanelControlData* panel = GetPanel();
    bool16 on = kFalse;
    // Each store runs only after the previous one succeeded; the same variable is reused for each
    // box.
    if (!CheckBox(panel, kAppendPageWidgetID, on) || StoreBool(kDrevanSetAppendPageCmdBoss, on) != kSuccess)
        return;
    if (!CheckBox(panel, kResizeWidgetID, on) || StoreBool(kDrevanSetResizeFrameCmdBoss, on) != kSuccess)
        return;
    IControlView* cluster = panel ? panel->FindWidget(kTemplateClusterWidgetID, kSearchDepth) : nullptr;
    if (!cluster) return;
    // With no button selected the result is kInvalidWidgetID, which stores false.
    const bool16 useTemplate = SelectedInCluster(panel, kTemplateClusterWidgetID) == kTemplateOnWidgetID;
    if (StoreBool(kDrevanSetTemplateCmdBoss, useTemplate) != kSuccess) return;
    // The placement cluster must exist before its selection is read; if it is missing, the apply
    // ends before placement and remove mark are stored.
    if (!panel->FindWidget(kPlacementClusterWidgetID, kSearchDepth)) return;
    const WidgetID place = SelectedInCluster(panel, kPlacementClusterWidgetID);
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kDrevanSetPagePlacementCmdBoss));
    InterfacePtr<IIntData> placement(cmd, UseDefaultIID());
    if (!cmd || !placement) return;
    // No selection, or after the page, stores 0, the value the initializer also shows as after the
    // page.
    placement->Set(place == kAfterSectionWidgetID ? 1 : place == kAtEndWidgetID ? 2 : 0);
    if (CmdUtils::ProcessCommand(cmd.get()) != kSuccess) return;
    if (!CheckBox(panel, kRemoveFlagWidgetID, on)) return;
    // The last command's result is not checked, since nothing follows it.
    StoreBool(kDrevanSetRemoveDVFlagCmdBoss, on);
}

void DrevanPrefsDialogObserver::AutoAttach() {
    AbstractDialogObserver::AutoAttach();
    for (const WidgetID widget : kObservedRadios) AttachToWidget(widget, IID_ITRISTATECONTROLDATA);
}

void DrevanPrefsDialogObserver::AutoDetach() {
    AbstractDialogObserver::AutoDetach();
    // Detaches from the same four radios that AutoAttach attached to.
    for (const WidgetID widget : kObservedRadios) DetachFromWidget(widget, IID_ITRISTATECONTROLDATA);
}
