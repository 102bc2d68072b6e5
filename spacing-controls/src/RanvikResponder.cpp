/*
 * Prepares each document for the plug-in as the host signals its life cycle. On new or open,
 * Respond attaches the plug-in's document observer to the active context. It also seeds two
 * paragraph attributes into the root paragraph style and the workspace's attribute list, without
 * marking a clean document changed. The save signals go to RanvikSaveRoutines, and before close
 * the observer is detached.
 */
#include "RanvikResponder.h"

#include "IActiveContext.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IDocumentSignalData.h"
#include "IObserver.h"
#include "ISession.h"
#include "ISignalMgr.h"
#include "IStyleGroupManager.h"
#include "ISubject.h"
#include "ITextAttributes.h"
#include "InterfacePtr.h"
#include "KestrinIDs.h"
#include "RanvikID.h"
#include "RanvikResponderRoutines.h"
#include "RanvikSaveRoutines.h"
#include "ServiceIDs.h"
#include "TextIDs.h"
#include "PlugIn.h"

namespace {

/// The signal's document (adopt it); null without signal data.
IDocument* QueryDocument(ISignalMgr* signal) {
    InterfacePtr<IDocumentSignalData> data(signal, UseDefaultIID());
    // Without document signal data there is no document, so Respond ignores the signal.
    if (!data) return nullptr;
    const UIDRef ref = data->GetDocument();
    IDataBase* db = ref.GetDataBase();
    return db ? InstantiateAs<IDocument>(db, ref.GetUID(), hostid::kDocument).forget() : nullptr;
}

void AttachDocumentObserver(IDocument* document) {
    InterfacePtr<IObserver> observer(document, IID_IRANVIKDOCOBSERVER);
    if (!observer) return;
    ISession* session = PlugInSession();
    InterfacePtr<ISubject> context(session ? session->GetActiveContext() : nullptr, UseDefaultIID());
    if (!context) return;
    // The observer is attached only when it is not yet attached to the active context under its
    // protocol, so a repeated signal does not attach it twice.
    if (!context->IsAttached(observer.get(), hostid::kActiveContext, IID_IRANVIKDOCOBSERVER))
        observer->AutoAttach();
}

/// Both paragraph attributes into `attributes`, each only when it is not there.
void Seed(ITextAttributes* attributes) {
    RanvikResponderRoutines::FindOrCreateAttribute(attributes, kRanvikLockFirstLinePosAttrBoss);
    RanvikResponderRoutines::FindOrCreateAttribute(attributes, kRanvikApplyLeadToEntireParAttrBoss);
}

/// The attributes into the root paragraph style and the workspace's own list; false when a list
/// cannot be had (what was seeded stays).
bool SeedAttributes(IDataBase* db, const UIDRef& workspace) {
    // The paragraph style manager lives on the workspace's UID, as does the defaults list read
    // below.
    InterfacePtr<IStyleGroupManager> styles(
        InstantiateAs<IStyleGroupManager>(db, workspace.GetUID(), IID_IPARASTYLEGROUPMANAGER));
    if (!styles) return false;
    InterfacePtr<ITextAttributes> rootStyle(
        InstantiateAs<ITextAttributes>(db, styles->GetRootStyleUID(), IID_ITEXTATTRIBUTES));
    if (!rootStyle) return false;
    Seed(rootStyle.get());
    InterfacePtr<ITextAttributes> defaults(
        InstantiateAs<ITextAttributes>(db, workspace.GetUID(), IID_ITEXTATTRIBUTES));
    // A false here comes after the root style is already seeded.
    if (!defaults) return false;
    Seed(defaults.get());
    return true;
}

void PrepareDocument(IDocument* document) {
    // The observer is attached before the database check, so it is attached even when seeding is
    // skipped.
    AttachDocumentObserver(document);
    IDataBase* db = ::GetDataBase(document);
    const UIDRef workspace = document->GetDocWorkSpace();
    // A workspace that lives in another database than the document is not seeded.
    if (!db || workspace.GetDataBase() != db) return;
    // Seeding is no change the person made: a document without unsaved changes stays so.
    const bool16 wasModified = db->IsModified();
    SeedAttributes(db, workspace);
    // Only a clean state is restored; a document that already had unsaved changes keeps them
    // marked.
    if (!wasModified) db->SetModified(kFalse);
}

}  // namespace

void RanvikResponder::Respond(ISignalMgr* signal) {
    if (!signal) return;
    const ServiceID id = signal->GetSignal();
    InterfacePtr<IDocument> document(QueryDocument(signal));
    if (!document) return;
    if (id == kAfterNewDocSignal || id == kAfterOpenDocSignal) {
        PrepareDocument(document.get());
    } else if (id == kBeforeSaveDocSignal || id == kAfterSaveDocSignal || id == kAfterSaveAsDocSignal) {
        // The last argument is false only for the before-save signal and true for both after-save
        // signals.
        RanvikSaveRoutines::RespondToSave(document.get(), kRanvikPluginID, id != kBeforeSaveDocSignal);
    } else if (id == kBeforeCloseDocSignal) {
        InterfacePtr<IObserver> observer(document, IID_IRANVIKDOCOBSERVER);
        // Detaches the observer attached on new or open; a document without the interface is
        // skipped.
        if (observer) observer->AutoDetach();
    }
}
