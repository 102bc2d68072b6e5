/*
 * Steps the checker panel's error-tree selection from its previous and next buttons. It observes
 * each button's tri-state data while attached. On each change other than the pressed state, it
 * moves the selection back or forward through NimbalStepErrorTree.
 */
#include "NimbalPalettePanelWidgetObserver.h"

#include "IControlView.h"
#include "ISubject.h"
#include "InterfacePtr.h"
#include "NimbalErrorTree.h"
#include "NimbalID.h"
#include "UIIDs.h"

NimbalPalettePanelWidgetObserver::NimbalPalettePanelWidgetObserver(IPMUnknown* boss)
    : CWidgetObserver(boss, IID_INIMBALPANELWIDGETOBSERVER) {}

void NimbalPalettePanelWidgetObserver::AutoAttach() {
    AttachToWidget(kNimbalPreviousButtonWidgetID, IID_ITRISTATECONTROLDATA);
    AttachToWidget(kNimbalNextButtonWidgetID, IID_ITRISTATECONTROLDATA);
}

void NimbalPalettePanelWidgetObserver::AutoDetach() {
    // Detaches exactly the two widgets and protocol attached above, so neither button reaches
    // Update once detached.
    DetachFromWidget(kNimbalPreviousButtonWidgetID, IID_ITRISTATECONTROLDATA);
    DetachFromWidget(kNimbalNextButtonWidgetID, IID_ITRISTATECONTROLDATA);
}

void NimbalPalettePanelWidgetObserver::Update(const ClassID& change, ISubject* subject, const PMIID&, void*) {
    // A click presses and releases: the step is taken once, on the release.
    if (change == kTrueStateMessage) return;
    InterfacePtr<IControlView> button(subject, UseDefaultIID());
    if (!button) return;
    if (button->GetWidgetID() == kNimbalPreviousButtonWidgetID)
        NimbalStepErrorTree(this, kFalse);
    else if (button->GetWidgetID() == kNimbalNextButtonWidgetID)
        NimbalStepErrorTree(this, kTrue);
}
