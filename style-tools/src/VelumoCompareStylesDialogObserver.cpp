/*
 * Extends the standard dialog observation with the report button. The base class keeps handling
 * the dialog's own buttons, and a true state from the report button saves the grid's current rows
 * as a report.
 */
#include "VelumoCompareStylesDialogObserver.h"

#include "IControlView.h"
#include "ISubject.h"
#include "IPanelControlData.h"
#include "IVelumoCompareStylesData.h"
#include "InterfacePtr.h"
#include "UIIDs.h"
#include "VelumoCompareReport.h"
#include "VelumoID.h"

void VelumoCompareStylesDialogObserver::AutoAttach() {
    CDialogObserver::AutoAttach();
    AttachToWidget(kVelumoCompareStylesReportButtonWidgetID, IID_IBOOLEANCONTROLDATA);
}

void VelumoCompareStylesDialogObserver::AutoDetach() {
    CDialogObserver::AutoDetach();
    DetachFromWidget(kVelumoCompareStylesReportButtonWidgetID, IID_IBOOLEANCONTROLDATA);
}

void VelumoCompareStylesDialogObserver::Update(const ClassID& change, ISubject* subject,
                                               const PMIID& protocol, void* changedBy) {
    // The base class sees every change first, whichever widget sent it.
    CDialogObserver::Update(change, subject, protocol, changedBy);
    if (change != kTrueStateMessage) return;
    InterfacePtr<IControlView> view(subject, UseDefaultIID());
    // True states from any other widget are left to the base class alone.
    if (!view || view->GetWidgetID() != kVelumoCompareStylesReportButtonWidgetID) return;
    IPanelControlData* panel = OwnPanel();
    IControlView* grid =
        panel ? panel->FindWidget(kVelumoCompareStylesWidgetID, kVelumoWidgetSearchDepth) : nullptr;
    InterfacePtr<IVelumoCompareStylesData> data(grid, UseDefaultIID());
    // Without the panel, the grid (searched at any depth) or its data, nothing is saved.
    if (!data) return;
    velumo::SaveCompareReport(data->GetRows());
}
