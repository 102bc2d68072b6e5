/*
 * Carries out the colours dialog's two actions and enables both wherever a state list asks about
 * them. Find Next works on the swatch of the invoking widget's row, or on the current swatch. It
 * then reuses the open info dialog or opens a new modeless one. The find position from SorlinShell
 * is shared across calls, and each step advances it.
 */
#include "SorlinActionComponent.h"

#include "DataInterfaces.h"
#include "IActionStateList.h"
#include "IActiveContext.h"
#include "IDialog.h"
#include "IDialogHints.h"
#include "ISession.h"
#include "IUIDRefData.h"
#include "InterfacePtr.h"
#include "PlugIn.h"
#include "SorlinID.h"
#include "SorlinShell.h"

void SorlinActionComponent::UpdateActionStates(IActiveContext*, IActionStateList* list, GSysPoint,
                                               IPMUnknown*) {
    if (!list) return;
    // Only the two actions of this component are touched; every other entry keeps the state it
    // already has.
    for (int32 n = 0; n < list->Length(); ++n) {
        const ActionID action = list->GetNthAction(n);
        if (action == kSorlinActionID || action == kSorlinFindNextActionID)
            list->SetNthActionState(n, kEnabledAction);
    }
}

void SorlinActionComponent::DoAction(IActiveContext* ac, ActionID action, GSysPoint, IPMUnknown* widget) {
    if (action == kSorlinActionID)
        OpenColorsDialog();
    else if (action == kSorlinFindNextActionID)
        FindNextUse(ac, widget);
}

void SorlinActionComponent::OpenColorsDialog() {
    // The dialog's controller fills it; the dialog runs on its own.
    IDialog* dialog = SorlinShell::CreateDialog(kSorlinDialogRsrcID, IDialog::kMovableModal);
    if (dialog) dialog->Open();
}

void SorlinActionComponent::FindNextUse(IActiveContext*, IPMUnknown* widget) {
    // The shared find position is needed to step from one use to the next; without it the action
    // does nothing.
    InterfacePtr<IIntData> position(SorlinShell::QueryFindPosition());
    if (!position) return;
    ISession* session = PlugInSession();
    IActiveContext* context = session ? session->GetActiveContext() : nullptr;
    UIDRef swatch = UIDRef::gNull;
    if (widget) {
        InterfacePtr<IUIDRefData> row(widget, UseDefaultIID());
        if (row) swatch = row->GetRef();
    } else {
        swatch = SorlinShell::CurrentSwatch(context);
    }
    // Stops when there is no database, no valid UID or no active context, so nothing is shown or
    // searched.
    if (!swatch.GetDataBase() || swatch.GetUID() == kInvalidUID || !context) return;

    if (IDialog* dialog = SorlinShell::FindInfoDialog()) {
        InterfacePtr<IUIDData> shown(dialog, UseDefaultIID());
        if (!shown) return;
        // The comparison runs before the swatch may be replaced by the shown one. So a Find Next
        // without a widget also restarts at 0 when the current swatch differs from the one the
        // dialog shows.
        if (shown->GetRef() != swatch) position->Set(0);
        if (widget)
            SorlinShell::ShowInDialog(dialog, swatch, context);
        else
            swatch = shown->GetRef();
        if (SorlinShell::SwatchExists(swatch)) SorlinShell::FindNextUseOf(swatch, position.get());
        return;
    }

    IDialog* dialog = SorlinShell::CreateDialog(kSorlinInfoDialogRsrcID, IDialog::kModeless);
    if (!dialog) return;
    InterfacePtr<IUIDData> shown(dialog, UseDefaultIID());
    // The new dialog records its swatch before opening, so a later Find Next can compare against
    // it.
    if (shown) shown->Set(swatch);
    dialog->Open();
    SorlinShell::ShowInDialog(dialog, swatch, context);
    InterfacePtr<IDialogHints> hints(dialog, UseDefaultIID());
    if (hints) hints->Set(5, 1);
    if (SorlinShell::SwatchExists(swatch)) SorlinShell::FindNextUseOf(swatch, position.get());
}
