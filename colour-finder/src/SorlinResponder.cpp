/*
 * Answers the document signals the service provider lists. After a document is created or opened,
 * it attaches that document's selection observer unless the observer is already on the active
 * context. Before a document closes, it moves the info dialog off that document and detaches the
 * observer.
 */
#include "SorlinResponder.h"

#include "IActiveContext.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IDocumentSignalData.h"
#include "IObserver.h"
#include "ISession.h"
#include "ISignalMgr.h"
#include "ISubject.h"
#include "InterfacePtr.h"
#include "PlugIn.h"
#include "SorlinID.h"
#include "SorlinShell.h"

void SorlinResponder::Respond(ISignalMgr* signal) {
    if (!signal) return;
    InterfacePtr<IDocumentSignalData> data(signal, UseDefaultIID());
    if (!data) return;
    const ServiceID id = signal->GetSignal();
    const UIDRef ref = data->GetDocument();
    IDataBase* db = ref.GetDataBase();
    InterfacePtr<IDocument> document(db ? InstantiateAs<IDocument>(db, ref.GetUID(), hostid::kDocument)
                                        : nullptr);
    // Nothing the plug-in keeps open may point into a closing document.
    if (id == hostid::kBeforeCloseDocSignal) SorlinShell::LeaveClosingDocument(db);
    // Documents without the selection observer stop here, after the closing step above has already
    // run.
    InterfacePtr<IObserver> observer(document, IID_ISORLINSELECTIONOBSERVER);
    if (!observer) return;
    // The attachment check keeps the observer from being attached a second time.
    if (id == hostid::kAfterNewDocSignal || id == hostid::kAfterOpenDocSignal) {
        ISession* session = PlugInSession();
        InterfacePtr<ISubject> context(session ? session->GetActiveContext() : nullptr, UseDefaultIID());
        if (context &&
            context->IsAttached(observer.get(), hostid::kActiveContext, IID_ISORLINSELECTIONOBSERVER))
            return;
        observer->AutoAttach();
    } else if (id == hostid::kBeforeCloseDocSignal) {
        observer->AutoDetach();
    }
}
