// The responder and the observers it attaches: a document made or opened gets both paragraph
// attributes in its root paragraph style and its workspace without becoming modified, and its
// observer once; a document opened again adds nothing; the command processor's observer is
// there from start-up.
#include <filesystem>

#include "CommandProcessor.h"
#include "Documents.h"
#include "ICommand.h"
#include "HostFixture.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IObserver.h"
#include "ISession.h"
#include "IStyleGroupManager.h"
#include "ISubject.h"
#include "ITextAttributes.h"
#include "InterfacePtr.h"
#include "RanvikID.h"
#include "TextIDs.h"

namespace {

// Starts a host with the Ranvik plugin loaded. No document is opened here because each test
// creates or opens its own.
class RanvikSignalsTest : public HostFixture {
protected:
    void SetUp() override {
        // The host folder and the plugin list are set before Start, so the host starts up with the
        // plugin already in place.
        MakeHostFolder("ranvik-signals");
        AddSuitePlugins({"Ranvik.so"});
        Start();
    }
    /// How many attributes of `cls` the root paragraph style and the workspace of `db` hold.
    static std::pair<int32, int32> Seeded(IDataBase* db, ClassID cls) {
        // The database's root object is the document. Its workspace holds both the paragraph style
        // group manager and the text defaults that are counted below.
        InterfacePtr<IDocument> document(InstantiateAs<IDocument>(db, db->GetRootUID(), PMIID(0xE02)));
        const UID workspace = document->GetDocWorkSpace().GetUID();
        InterfacePtr<IStyleGroupManager> styles(
            InstantiateAs<IStyleGroupManager>(db, workspace, IID_IPARASTYLEGROUPMANAGER));
        InterfacePtr<ITextAttributes> root(
            InstantiateAs<ITextAttributes>(db, styles->GetRootStyleUID(), IID_ITEXTATTRIBUTES));
        InterfacePtr<ITextAttributes> defaults(
            InstantiateAs<ITextAttributes>(db, workspace, IID_ITEXTATTRIBUTES));
        // Counts entries whose class ID equals `cls`. A duplicated attribute would count 2, so the
        // expected pair (1, 1) means exactly one in the root style and one in the workspace.
        const auto count = [cls](ITextAttributes* list) {
            int32 n = 0;
            for (int32 i = 0; i < list->CountBosses(); ++i)
                n += list->GetBossList()->GetClassIDN(i) == cls ? 1 : 0;
            return n;
        };
        return {count(root.get()), count(defaults.get())};
    }
    static bool Watched(IDataBase* db) {
        InterfacePtr<ISubject> subject(InstantiateAs<ISubject>(db, db->GetRootUID(), IID_ISUBJECT));
        InterfacePtr<IObserver> observer(
            InstantiateAs<IObserver>(db, db->GetRootUID(), IID_IRANVIKDOCOBSERVER));
        // Returns false if either interface is missing, instead of dereferencing null. Otherwise
        // it checks the attachment for command notification under the observer's own IID.
        return subject && observer &&
               subject->IsAttached(observer.get(), IID_ICOMMANDNOTIFICATION, IID_IRANVIKDOCOBSERVER);
    }
};

TEST_F(RanvikSignalsTest, DocumentsGetBothAttributesOnceAndStayUnmodified) {
    IDataBase* db = pagehost::document::NewDocument();
    ASSERT_NE(db, nullptr);
    for (const ClassID cls : {kRanvikLockFirstLinePosAttrBoss, kRanvikApplyLeadToEntireParAttrBoss})
        EXPECT_EQ(Seeded(db, cls), std::make_pair(1, 1));
    // Adding the attributes to a new document must not mark it modified.
    EXPECT_FALSE(db->IsModified());
    EXPECT_TRUE(Watched(db));

    // Saves, closes and reopens the file so the open path is checked separately from the
    // new-document path, on the document as saved.
    const std::string path = (dir_ / "seeded.indd").string();
    std::string error;
    ASSERT_TRUE(pagehost::document::SaveDocument(db, path, error)) << error;
    pagehost::document::CloseDocument(db);
    db = pagehost::document::OpenDocument(path, error);
    ASSERT_NE(db, nullptr) << error;
    for (const ClassID cls : {kRanvikLockFirstLinePosAttrBoss, kRanvikApplyLeadToEntireParAttrBoss})
        EXPECT_EQ(Seeded(db, cls), std::make_pair(1, 1)) << "opening again adds nothing";
    EXPECT_FALSE(db->IsModified());
    EXPECT_TRUE(Watched(db));
    InterfacePtr<ISubject> subject(InstantiateAs<ISubject>(db, db->GetRootUID(), IID_ISUBJECT));
    // Records the attachment count before calling AutoAttach a second time. An unchanged count
    // shows that a repeated attach adds no second attachment.
    const int32 attachments = subject->CountAttachments();
    InterfacePtr<IObserver> observer(InstantiateAs<IObserver>(db, db->GetRootUID(), IID_IRANVIKDOCOBSERVER));
    observer->AutoAttach();
    EXPECT_EQ(subject->CountAttachments(), attachments) << "attached once";
}

TEST_F(RanvikSignalsTest, TheCommandProcessorIsWatchedFromStartUp) {
    InterfacePtr<IPMUnknown> processor(GetExecutionContextSession()->QueryCommandProcessor());
    // The processor's subject comes from its default IID, and the observer under the Ranvik
    // observer IID is queried from the same processor object.
    InterfacePtr<ISubject> subject(processor, UseDefaultIID());
    InterfacePtr<IObserver> observer(processor, IID_IRANVIKCMDPROCESSOROBSERVER);
    ASSERT_TRUE(subject && observer);
    EXPECT_TRUE(
        subject->IsAttached(observer.get(), IID_ICOMMANDPROCESSORNOTIFY, IID_IRANVIKCMDPROCESSOROBSERVER));
}

}  // namespace
