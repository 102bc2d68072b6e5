/*
 * At start-up, attaches the session's selection observer to the subject of the active context,
 * once.
 */
#include "FractionsStartupShutdownProvider.h"

#include "FractionsID.h"
#include "FractionsSelection.h"
#include "IActiveContext.h"
#include "IObserver.h"
#include "ISession.h"
#include "ISubject.h"
#include "InterfacePtr.h"
#include "PlugIn.h"

void FractionsStartupShutdownProvider::Startup() {
    ISession* session = PlugInSession();
    InterfacePtr<IObserver> observer(QueryAs<IObserver>(session, IID_IFRACTIONSSELECTIONOBSERVER));
    InterfacePtr<ISubject> subject(FractionsSelection::Context(), UseDefaultIID());
    // Without the observer or the context's subject there is nothing to attach, so start-up
    // quietly does nothing.
    if (!observer || !subject) return;
    // The check turns a repeated start-up into a no-op instead of a second attachment under the
    // same protocol.
    if (!subject->IsAttached(observer.get(), hostid::kActiveContext, IID_IFRACTIONSSELECTIONOBSERVER))
        observer->AutoAttach();
}
