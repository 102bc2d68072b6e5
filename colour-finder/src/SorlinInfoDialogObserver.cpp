/*
 * Handles the info dialog's buttons. AutoAttach and AutoDetach add and remove this observer on the
 * Find Next Color widget's boolean control data, on top of what the base dialog observer attaches.
 * Update acts only on a false-state message from a control view: the OK button closes the dialog,
 * and Find Next Color searches onward for the shown swatch from the shell's stored find position.
 */
#include "SorlinInfoDialogObserver.h"

#include "DataInterfaces.h"
#include "IControlView.h"
#include "IDialog.h"
#include "IPanelControlData.h"
#include "ISubject.h"
#include "InterfacePtr.h"
#include "SorlinID.h"
#include "SorlinShell.h"
#include "UIIDs.h"

void SorlinInfoDialogObserver::AutoAttach() {
    CDialogObserver::AutoAttach();
    InterfacePtr<IPanelControlData> panel(this, UseDefaultIID());
    if (panel) AttachToWidget(kSorlinFindNextColorWidgetID, IID_IBOOLEANCONTROLDATA, panel.get());
}

void SorlinInfoDialogObserver::AutoDetach() {
    CDialogObserver::AutoDetach();
    InterfacePtr<IPanelControlData> panel(this, UseDefaultIID());
    if (panel) DetachFromWidget(kSorlinFindNextColorWidgetID, IID_IBOOLEANCONTROLDATA, panel.get());
}

void SorlinInfoDialogObserver::Update(const ClassID& change, ISubject* subject, const PMIID& protocol,
                                      void* changedBy) {
    // The base class sees every message first; only the checks below are specific to this dialog.
    CDialogObserver::Update(change, subject, protocol, changedBy);
    InterfacePtr<IPanelControlData> panel(this, UseDefaultIID());
    InterfacePtr<IControlView> view(subject, UseDefaultIID());
    if (!panel || !view || change != kFalseStateMessage) return;
    if (view->GetWidgetID() == kOKButtonWidgetID) {
        InterfacePtr<IDialog> dialog(this, UseDefaultIID());
        if (dialog) dialog->Close();
    } else if (view->GetWidgetID() == kSorlinFindNextColorWidgetID) {
        InterfacePtr<IUIDData> shown(this, UseDefaultIID());
        InterfacePtr<IIntData> position(SorlinShell::QueryFindPosition());
        // Nothing is searched when the dialog has no swatch, the find position is unavailable, or
        // the swatch no longer exists.
        if (!shown || !position || !SorlinShell::SwatchExists(shown->GetRef())) return;
        SorlinShell::FindNextUseOf(shown->GetRef(), position.get());
    }
}
