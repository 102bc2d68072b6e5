/*
 * Keeps the export dialog in step with the organisation radio button that is pressed. By area
 * enables the area list and disables the context list, and by context does the reverse. Either
 * press also relabels the three filter radio buttons for commands or for shortcuts. AutoAttach and
 * AutoDetach attach and detach the same two widgets after the base class does its own.
 */
#include "ZeploExportDialogObserver.h"

#include "IControlView.h"
#include "IPanelControlData.h"
#include "ISubject.h"
#include "InterfacePtr.h"
#include "UIIDs.h"
#include "ZeploID.h"

namespace {

constexpr ClassID kPressed{0x768};

}  // namespace

void ZeploExportDialogObserver::AutoAttach() {
    CDialogObserver::AutoAttach();
    AttachToWidget(kZeploExportByAreaWidgetID, IID_ITRISTATECONTROLDATA);
    AttachToWidget(kZeploExportByContextWidgetID, IID_ITRISTATECONTROLDATA);
}

void ZeploExportDialogObserver::AutoDetach() {
    CDialogObserver::AutoDetach();
    DetachFromWidget(kZeploExportByAreaWidgetID, IID_ITRISTATECONTROLDATA);
    DetachFromWidget(kZeploExportByContextWidgetID, IID_ITRISTATECONTROLDATA);
}

void ZeploExportDialogObserver::Update(const ClassID& change, ISubject* subject, const PMIID& protocol,
                                       void* changedBy) {
    CDialogObserver::Update(change, subject, protocol, changedBy);
    InterfacePtr<IControlView> sender(subject, IID_ICONTROLVIEW);
    IPanelControlData* panel = OwnPanel();
    // The base class sees every change; the switching below runs only for a kPressed change that
    // comes from a control view while the observer's panel is reachable.
    if (change != kPressed || !sender || !panel) return;
    const WidgetID from = sender->GetWidgetID();
    if (from != kZeploExportByAreaWidgetID && from != kZeploExportByContextWidgetID) return;
    const bool byArea = from == kZeploExportByAreaWidgetID;
    if (IControlView* areas = panel->FindWidget(kZeploExportAreaListWidgetID)) areas->Enable(byArea, kTrue);
    if (IControlView* contexts = panel->FindWidget(kZeploExportContextListWidgetID))
        contexts->Enable(!byArea, kTrue);
    // Row 0 holds the by-context labels, about shortcuts, and row 1 the by-area labels, about
    // commands; column i labels radios[i].
    const char* const keys[2][3] = {
        {"0x1099#ZK#kZeploAllAvailableShortcutsKey", "0x1099#ZK#kZeploAssignedShortcutsOnlyKey",
         "0x1099#ZK#kZeploUnassignedShortcutsOnlyKey"},
        {"0x1099#ZK#kZeploAllAvailableCommandsKey", "0x1099#ZK#kZeploCommandsWithAssignedShortcutsKey",
         "0x1099#ZK#kZeploCommandsWithoutAssignedShortcutsKey"}};
    const WidgetID radios[3] = {kZeploExportAllWidgetID, kZeploExportAssignedWidgetID,
                                kZeploExportUnassignedWidgetID};
    // Pressing by area picks row 1, so the assigned radio button shows the
    // commands-with-assigned-shortcuts key and the unassigned one the commands-without key.
    for (int32 i = 0; i < 3; ++i) SetTextControlData(radios[i], PMString(keys[byArea ? 1 : 0][i]), panel);
}
