/*
 * Ties the plug-in's document observer to the lifetime of each document. The observer is
 * instantiated on the document's own UID. After a new or opened document, it is auto-attached
 * unless the active context already holds it. Before the document closes, it is detached.
 */
#include "DrevanResponder.h"

#include "DrevanID.h"
#include "IActiveContext.h"
#include "IDataBase.h"
#include "IDocumentSignalData.h"
#include "IObserver.h"
#include "ISession.h"
#include "ISignalMgr.h"
#include "ISubject.h"
#include "InterfacePtr.h"
#include "PlugIn.h"

void DrevanResponder::Respond(ISignalMgr* signal) {
    if (!signal) return;
    const ServiceID id = signal->GetSignal();
    InterfacePtr<IDocumentSignalData> data(signal, UseDefaultIID());
    if (!data) return;
    const UIDRef document = data->GetDocument();
    IDataBase* db = document.GetDataBase();
    InterfacePtr<IObserver> observer(
        db ? InstantiateAs<IObserver>(db, document.GetUID(), IID_IDREVANDOCOBSERVER) : nullptr);
    // Any failed lookup (no signal data, database or observer) ends the call quietly.
    if (!observer) return;
    if (id == hostid::kAfterNewDocSignal || id == hostid::kAfterOpenDocSignal) {
        ISession* session = PlugInSession();
        InterfacePtr<ISubject> context(session ? session->GetActiveContext() : nullptr, UseDefaultIID());
        if (!context) return;
        // Skipping an observer already attached stops a repeated new or open signal from attaching
        // it twice.
        if (!context->IsAttached(observer.get(), hostid::kActiveContext, IID_IDREVANDOCOBSERVER))
            observer->AutoAttach();
    } else if (id == hostid::kBeforeCloseDocSignal) {
        observer->AutoDetach();
    }
}
