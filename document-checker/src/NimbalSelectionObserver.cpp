/*
 * Checks the front document again for the checker panel when the selection, a selection attribute
 * or the workspace's checker options change. Besides the base class's selection observing, it
 * attaches to the session workspace's subject for the options protocol, testing IsAttached so it
 * neither attaches nor detaches twice. It passes kTrue when attached, when options change and when
 * no selection message comes. A selection change, or a successful error refresh, passes kFalse.
 */
#include "NimbalSelectionObserver.h"

#include "INimbalSelectionSuite.h"
#include "ISession.h"
#include "ISubject.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "NimbalErrorTree.h"
#include "NimbalID.h"
#include "PlugIn.h"

namespace {

// Yields a null subject when there is no session or workspace, so callers test it before
// attaching.
InterfacePtr<ISubject> WorkspaceSubject() {
    ISession* session = PlugInSession();
    InterfacePtr<IWorkspace> workspace(session ? session->QueryWorkSpace() : nullptr);
    return InterfacePtr<ISubject>(workspace, UseDefaultIID());
}

}  // namespace

NimbalSelectionObserver::NimbalSelectionObserver(IPMUnknown* boss)
    : ActiveSelectionObserver(boss, IID_INIMBALSELECTIONOBSERVER) {}

void NimbalSelectionObserver::AutoAttach() {
    ActiveSelectionObserver::AutoAttach();
    InterfacePtr<ISubject> subject = WorkspaceSubject();
    if (subject && !subject->IsAttached(this, IID_INIMBALOPTIONS, IID_INIMBALSELECTIONOBSERVER))
        subject->AttachObserver(this, IID_INIMBALOPTIONS, IID_INIMBALSELECTIONOBSERVER);
    // The panel has just been shown: it lists the front document as it is now.
    NimbalCheckFrontDocument(this, kTrue);
}

void NimbalSelectionObserver::AutoDetach() {
    ActiveSelectionObserver::AutoDetach();
    InterfacePtr<ISubject> subject = WorkspaceSubject();
    if (subject && subject->IsAttached(this, IID_INIMBALOPTIONS, IID_INIMBALSELECTIONOBSERVER))
        subject->DetachObserver(this, IID_INIMBALOPTIONS, IID_INIMBALSELECTIONOBSERVER);
}

void NimbalSelectionObserver::Update(const ClassID& change, ISubject* subject, const PMIID& protocol,
                                     void* changedBy) {
    ActiveSelectionObserver::Update(change, subject, protocol, changedBy);
    if (change == kNimbalSetOptionsCmdBoss && protocol == IID_INIMBALOPTIONS)
        NimbalCheckFrontDocument(this, kTrue);
}

void NimbalSelectionObserver::HandleSelectionChanged(const ISelectionMessage* message) {
    if (!message) {
        NimbalCheckFrontDocument(this, kTrue);
        return;
    }
    // Only messages of type 0 lead to a check; any other type is ignored.
    if (message->GetType() != 0) return;
    NimbalCheckFrontDocument(this, kFalse);
}

void NimbalSelectionObserver::HandleSelectionAttributeChanged(const ISelectionMessage*) {
    InterfacePtr<INimbalSelectionSuite> suite(fCurrentSelection, UseDefaultIID());
    // A check follows only when the suite exists, can refresh its errors, and its refresh
    // succeeds.
    if (!suite || !suite->CanRefreshErrors() || suite->RefreshErrors() != kSuccess) return;
    NimbalCheckFrontDocument(this, kFalse);
}
