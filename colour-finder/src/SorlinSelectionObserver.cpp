/*
 * Follows the current layout object. When it changes, the open info dialog is pointed at the
 * context's current swatch and the session's find position is reset to 0, so the next Find Next
 * Use starts over.
 */
#include "SorlinSelectionObserver.h"

#include "CreateObject.h"
#include "DataInterfaces.h"
#include "IActiveContext.h"
#include "IApplication.h"
#include "IDialog.h"
#include "IDialogMgr.h"
#include "ILayoutUIUtils.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "PlugIn.h"
#include "SorlinID.h"
#include "SorlinShell.h"

SorlinSelectionObserver::SorlinSelectionObserver(IPMUnknown* boss)
    : ActiveSelectionObserver(boss, IID_ISORLINSELECTIONOBSERVER), last_(nullptr, kInvalidUID) {}

void SorlinSelectionObserver::HandleSelectionChanged(const ISelectionMessage*) {
    InterfacePtr<ILayoutUIUtils> layout(UtilsBoss::QueryUtils<ILayoutUIUtils>());
    if (!layout) return;
    const UIDRef current = layout->GetCurrentObject();
    // last_ is updated only after the dialog step. If the context or dialog list is missing, the
    // same change is tried again next time; with no dialog open, the change is still recorded.
    if (current == last_) return;
    ISession* session = PlugInSession();
    IActiveContext* context = session ? session->GetActiveContext() : nullptr;
    InterfacePtr<IApplication> app(QueryPlugInApplication());
    InterfacePtr<IDialogList> dialogs(app, UseDefaultIID());
    if (!context || !dialogs) return;
    if (IDialog* dialog = dialogs->FindDialog(kSorlinInfoDialogBoss)) {
        SorlinShell::ShowInDialog(dialog, SorlinShell::CurrentSwatch(context), context);
        InterfacePtr<IIntData> position(SorlinShell::QueryFindPosition());
        if (position) position->Set(0);
    }
    last_ = current;
}
