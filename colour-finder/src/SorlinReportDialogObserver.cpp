/*
 * Keeps each report group enabled only while its title box is checked. The observer listens to the
 * two title boxes and, on each change, enables or disables the matching group.
 */
#include "SorlinReportDialogObserver.h"

#include "IControlView.h"
#include "IPanelControlData.h"
#include "ITriStateControlData.h"
#include "ISubject.h"
#include "InterfacePtr.h"
#include "SorlinID.h"
#include "UIIDs.h"

// Only the two title boxes are watched, through their tri-state data; AutoDetach removes exactly
// these two.
void SorlinReportDialogObserver::AutoAttach() {
    CDialogObserver::AutoAttach();
    InterfacePtr<IPanelControlData> panel(this, UseDefaultIID());
    if (!panel) return;
    AttachToWidget(kSorlinIndexLayerWidgetID, IID_ITRISTATECONTROLDATA, panel.get());
    AttachToWidget(kSorlinSeparateDocWidgetID, IID_ITRISTATECONTROLDATA, panel.get());
}

void SorlinReportDialogObserver::AutoDetach() {
    CDialogObserver::AutoDetach();
    InterfacePtr<IPanelControlData> panel(this, UseDefaultIID());
    if (!panel) return;
    DetachFromWidget(kSorlinIndexLayerWidgetID, IID_ITRISTATECONTROLDATA, panel.get());
    DetachFromWidget(kSorlinSeparateDocWidgetID, IID_ITRISTATECONTROLDATA, panel.get());
}

// The base class handles the message first. A subject that is neither title box leaves group
// invalid and nothing changes; for example, clearing the separate document box disables its
// document group.
void SorlinReportDialogObserver::Update(const ClassID& change, ISubject* subject, const PMIID& protocol,
                                        void* changedBy) {
    CDialogObserver::Update(change, subject, protocol, changedBy);
    InterfacePtr<IPanelControlData> panel(this, UseDefaultIID());
    InterfacePtr<IControlView> view(subject, UseDefaultIID());
    InterfacePtr<ITriStateControlData> box(subject, UseDefaultIID());
    if (!panel || !view || !box) return;
    WidgetID group = kInvalidWidgetID;
    if (view->GetWidgetID() == kSorlinIndexLayerWidgetID) group = kSorlinIndexLayerPanelWidgetID;
    if (view->GetWidgetID() == kSorlinSeparateDocWidgetID) group = kSorlinSeparateDocGroupWidgetID;
    if (IControlView* target = group != kInvalidWidgetID ? panel->FindWidget(group) : nullptr)
        target->Enable(box->IsSelected());
}
