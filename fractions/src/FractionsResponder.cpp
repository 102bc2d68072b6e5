#include "FractionsResponder.h"

#include "FractionsID.h"
#include "FractionsSelection.h"
#include "IActiveContext.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IDocumentSignalData.h"
#include "IObserver.h"
#include "ISession.h"
#include "ISignalMgr.h"
#include "IStoryList.h"
#include "IStorySignalData.h"
#include "IStyleGroupManager.h"
#include "ISubject.h"
#include "ITextAttributes.h"
#include "InterfacePtr.h"
#include "PlugIn.h"
#include "RanvikResponderRoutines.h"
#include "RanvikSaveRoutines.h"
#include "TextIDs.h"

namespace {

constexpr PMIID kTextModelProtocol{0x202};

/// The session's selection observer (adopted).
IObserver* QuerySelectionObserver() {
    ISession* session = PlugInSession();
    return QueryAs<IObserver>(session, IID_IFRACTIONSSELECTIONOBSERVER).forget();
}

/// Attaches the selection observer to the text of `story` unless it is there already; false
/// when the story has no subject.
bool WatchStory(IDataBase* db, UID story, IObserver* observer) {
    InterfacePtr<ISubject> subject(InstantiateAs<ISubject>(db, story, IID_ISUBJECT));
    if (!subject) return false;
    if (!subject->IsAttached(observer, kTextModelProtocol, IID_IFRACTIONSSELECTIONOBSERVER))
        subject->AttachObserver(observer, kTextModelProtocol, IID_IFRACTIONSSELECTIONOBSERVER);
    return true;
}

/// Puts the three marks into the text defaults: the root character style's attributes and the
/// workspace's own. False when either list cannot be had.
bool SeedMarks(IDataBase* db, const UIDRef& workspace) {
    InterfacePtr<IStyleGroupManager> styles(
        InstantiateAs<IStyleGroupManager>(db, workspace.GetUID(), IID_ICHARSTYLEGROUPMANAGER));
    if (!styles) return false;
    InterfacePtr<ITextAttributes> rootStyle(
        InstantiateAs<ITextAttributes>(db, styles->GetRootStyleUID(), IID_ITEXTATTRIBUTES));
    if (!rootStyle) return false;
    for (const ClassID mark :
         {kFractionsFractionStatusAttrBoss, kFractionsIgnoreFractionAttrBoss, kFractionsMakeFractionAttrBoss})
        RanvikResponderRoutines::FindOrCreateAttribute(rootStyle.get(), mark);
    InterfacePtr<ITextAttributes> defaults(
        InstantiateAs<ITextAttributes>(db, workspace.GetUID(), IID_ITEXTATTRIBUTES));
    if (!defaults) return false;
    for (const ClassID mark :
         {kFractionsFractionStatusAttrBoss, kFractionsIgnoreFractionAttrBoss, kFractionsMakeFractionAttrBoss})
        RanvikResponderRoutines::FindOrCreateAttribute(defaults.get(), mark);
    return true;
}

void PrepareDocument(IDocument* document) {
    // The document observer, unless the context reports it attached.
    InterfacePtr<IObserver> documentObserver(document, IID_IFRACTIONSDOCOBSERVER);
    if (documentObserver) {
        InterfacePtr<ISubject> context(FractionsSelection::Context(), UseDefaultIID());
        if (!context) return;
        if (!context->IsAttached(documentObserver.get(), hostid::kActiveContext, IID_IFRACTIONSDOCOBSERVER))
            documentObserver->AutoAttach();
    }
    IDataBase* db = ::GetDataBase(document);
    const UIDRef workspace = document->GetDocWorkSpace();
    if (!db || workspace.GetDataBase() != db) return;
    // Seeding the marks is no change the person made: a document that had none stays so.
    const bool16 wasModified = db->IsModified();
    const bool seeded = SeedMarks(db, workspace);
    if (!wasModified) db->SetModified(kFalse);
    if (!seeded) return;

    InterfacePtr<IStoryList> stories(InstantiateAs<IStoryList>(db, db->GetRootUID(), IID_ISTORYLIST));
    InterfacePtr<IObserver> observer(QuerySelectionObserver());
    if (!stories || !observer) return;
    for (int32 n = 0; n < stories->GetUserAccessibleStoryCount(); ++n) {
        if (!WatchStory(db, stories->GetNthUserAccessibleStoryUID(n), observer.get())) return;
    }
}

}  // namespace

void FractionsResponder::Respond(ISignalMgr* signal) {
    if (!signal) return;
    const ServiceID id = signal->GetSignal();
    const bool save = id == hostid::kBeforeSaveDocSignal || id == hostid::kAfterSaveDocSignal ||
                      id == hostid::kAfterSaveAsDocSignal;
    if (id == hostid::kAfterNewDocSignal || id == hostid::kAfterOpenDocSignal || save) {
        InterfacePtr<IDocumentSignalData> data(signal, UseDefaultIID());
        if (!data) return;
        const UIDRef ref = data->GetDocument();
        IDataBase* db = ref.GetDataBase();
        InterfacePtr<IDocument> document(db ? InstantiateAs<IDocument>(db, ref.GetUID(), hostid::kDocument)
                                            : nullptr);
        if (!document) return;
        if (!save) return PrepareDocument(document.get());
        // This host sends the two after-save signals once the file is written and the document
        // marked unmodified: what the branch marks then must not leave it modified.
        RanvikSaveRoutines::RespondToSave(document.get(), kFractionsPluginID,
                                          id != hostid::kBeforeSaveDocSignal);
        return;
    }
    if (id == hostid::kNewStorySignal) {
        InterfacePtr<IStorySignalData> data(signal, UseDefaultIID());
        InterfacePtr<IObserver> observer(QuerySelectionObserver());
        if (!data || !observer || !data->GetStory().GetDataBase()) return;
        WatchStory(data->GetStory().GetDataBase(), data->GetStory().GetUID(), observer.get());
    }
    // Closing signals: nothing, the observers stay attached.
}
