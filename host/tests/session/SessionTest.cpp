// The session over a run with the prefs probe loaded: start-up and shut-down order, the active
// context and preferences, the service registry, document signals and files, and what the
// workspace keeps between runs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "AlertAnswers.h"
#include "CAlert.h"
#include "Documents.h"
#include "HostRuntime.h"
#include "IActiveContext.h"
#include "IApplication.h"
#include "IDocument.h"
#include "IDocumentList.h"
#include "IK2ServiceRegistry.h"
#include "ISAXServices.h"
#include "ISession.h"
#include "ISubject.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "HostFixture.h"
#include "PreferenceUtils.h"
#include "RecentDocuments.h"
#include "ServiceIDs.h"
#include "SessionWorkspace.h"
#include "database/RecordFile.h"

namespace fs = std::filesystem;
namespace al = pagehost::alert;
using pagehost::HostOptions;
using pagehost::HostRuntime;

namespace {

// Interface ID under which the prefs probe's preferences are looked up. It is used only with
// QueryPreferences in this file.
constexpr PMIID IID_IPROBEPREFS{0x7B0010};

// Before each test, SetUp prepares a host folder named session, passing fixture_prefs_probe to
// MakeHostFolder. Each test then calls Start itself, so a test can do work before the run begins.
class SessionTest : public HostFixture {
protected:
    void SetUp() override { MakeHostFolder("session", "fixture_prefs_probe"); }

    // Copies only the text of each logged alert, in log order, so one EXPECT_EQ on a vector can
    // check a whole sequence of probe reports.
    static std::vector<std::string> AlertTexts() {
        std::vector<std::string> texts;
        for (const al::AlertRecord& r : al::AlertLog()) texts.push_back(r.text);
        return texts;
    }
};

// The alert order shows that the probe's start-up service both runs and returns before the command
// it scheduled runs. The command still reports count 0 at that point.
TEST_F(SessionTest, StartUpRunsBeforeItsScheduledCommandAndShutDownRunsAtQuit) {
    Start();
    EXPECT_EQ(AlertTexts(),
              (std::vector<std::string>{"prefs probe: start-up", "prefs probe: start-up returns",
                                        "prefs probe: scheduled command, count 0"}));
    // Clearing the log after start-up means the check after Quit sees only what shut-down adds.
    al::ClearAlertLog();
    host_->Quit();  // the run's alert log stays readable until the runtime goes
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{"prefs probe: shut-down"});
    // Quitting also leaves the defaults file under root/Roaming in the host folder.
    EXPECT_TRUE(fs::exists(dir_ / "root" / "Roaming" / kDefaultsFileName));
}

// With no documents open, the context has no document and points at the session workspace. After
// two new documents, the later one is the context document, and its own workspace becomes the
// context workspace. Closing documents walks the context back to the remaining document and then
// to the session workspace.
TEST_F(SessionTest, TheActiveContextFollowsTheFrontDocument) {
    Start();
    ISession* session = GetExecutionContextSession();
    ASSERT_TRUE(session);
    IActiveContext* ac = session->GetActiveContext();
    ASSERT_TRUE(ac);
    // Plug-ins ask the context's subject whether their observers are attached under 0x122.
    EXPECT_TRUE(InterfacePtr<ISubject>(ac, UseDefaultIID()));
    InterfacePtr<IWorkspace> sessionWorkspace(session->QueryWorkSpace());
    EXPECT_EQ(ac->GetContextDocument(), nullptr);
    EXPECT_EQ(ac->GetContextWorkspace(), sessionWorkspace.get());
    {
        // The probe's preferences are on the session workspace only.
        InterfacePtr<IPMUnknown> prefs(QueryPreferences(IID_IPROBEPREFS, ac));
        EXPECT_TRUE(prefs);
    }

    // Each new document becomes the front one, so second ends up as the context document.
    IDataBase* first = pagehost::document::NewDocument();
    IDataBase* second = pagehost::document::NewDocument();
    ASSERT_TRUE(first && second);
    IDocument* front = ac->GetContextDocument();
    ASSERT_TRUE(front);
    EXPECT_EQ(::GetDataBase(front), second);
    const UIDRef docWorkspace = front->GetDocWorkSpace();
    EXPECT_EQ(::GetUIDRef(ac->GetContextWorkspace()), docWorkspace);
    // The same query that found the probe's preferences on the session workspace answers null once
    // the context workspace is the document's.
    EXPECT_EQ(QueryPreferences(IID_IPROBEPREFS, ac), nullptr);

    InterfacePtr<IApplication> app(session->QueryApplication());
    ASSERT_TRUE(app);
    InterfacePtr<IDocumentList> list(app->QueryDocumentList());
    ASSERT_TRUE(list);
    // Both documents are listed. Index 0 is the first one made, named Untitled-1, and an index
    // equal to the count answers null.
    ASSERT_EQ(list->GetDocCount(), 2);
    PMString name;
    list->GetNthDoc(0)->GetName(name);
    EXPECT_EQ(name.GetUTF8String(), "Untitled-1");
    EXPECT_EQ(list->GetNthDoc(2), nullptr);

    // Closing the front document moves the context to the document that is left.
    pagehost::document::CloseDocument(second);
    EXPECT_EQ(::GetDataBase(ac->GetContextDocument()), first);
    pagehost::document::CloseDocument(first);
    // With every document closed, the context workspace is the session's again.
    EXPECT_EQ(ac->GetContextWorkspace(), sessionWorkspace.get());
}

// The registry counts providers per service ID and can look one up by service and class together.
// Both parts of that pair must match.
TEST_F(SessionTest, TheRegistryFindsProvidersByServiceAndClass) {
    Start();
    InterfacePtr<IK2ServiceRegistry> registry(GetExecutionContextSession(), UseDefaultIID());
    ASSERT_TRUE(registry);
    InterfacePtr<IK2ServiceProvider> sax(
        registry->QueryServiceProviderByClassID(kXMLParserService, kXMLParserServiceBoss));
    ASSERT_TRUE(sax);
    InterfacePtr<ISAXServices> parser(sax.get(), UseDefaultIID());
    EXPECT_TRUE(parser);
    // The probe's provider and the host's five that give every workspace its standard swatches, object
    // styles, languages, text styles and table styles; new documents also go to the selection's, which
    // starts them with nothing selected.
    EXPECT_EQ(registry->GetServiceProviderCount(kStartupShutdownService), 6);
    EXPECT_EQ(registry->GetServiceProviderCount(kAfterNewDocSignal), 7);
    // Provider indices run from 0 to count minus 1, so index 6 of a six-provider service answers
    // null.
    EXPECT_EQ(registry->QueryNthServiceProvider(kStartupShutdownService, 6), nullptr);
    // The session boss does not provide the XML parser service, so the class lookup finds nothing
    // even though the service exists.
    EXPECT_EQ(registry->QueryServiceProviderByClassID(kXMLParserService, kSessionBoss), nullptr);
}

// Making, saving, closing and reopening a document yields six signals, in this order, each naming
// its document. The first two name Untitled-1, and the later four name the saved file, doc.phd.
TEST_F(SessionTest, DocumentSignalsCarryTheDocumentAndFilesOpenAgain) {
    Start();
    // Start-up alerts are cleared, so only the signals from this document's life are compared.
    al::ClearAlertLog();
    IDataBase* db = pagehost::document::NewDocument();
    ASSERT_TRUE(db);
    const std::string path = (dir_ / "doc.phd").string();
    std::string error;
    ASSERT_TRUE(pagehost::document::SaveDocument(db, path, error)) << error;
    pagehost::document::CloseDocument(db);
    ASSERT_TRUE(pagehost::document::OpenDocument(path, error)) << error;
    EXPECT_EQ(AlertTexts(), (std::vector<std::string>{
                                "prefs probe: signal 0xE0C document \"Untitled-1\"",
                                "prefs probe: signal 0xE10 document \"Untitled-1\"",
                                "prefs probe: signal 0xE14 document \"doc.phd\"",
                                "prefs probe: signal 0xE1A document \"doc.phd\"",
                                "prefs probe: signal 0xE19 document \"doc.phd\"",
                                "prefs probe: signal 0xE0F document \"doc.phd\"",
                            }));
    // The reopened file is the front document. Its root must instantiate as a document whose
    // workspace reference resolves, not merely be listed.
    IDataBase* opened = pagehost::document::FrontDocument();
    ASSERT_TRUE(opened);
    InterfacePtr<IDocument> doc(InstantiateAs<IDocument>(opened, opened->GetRootUID(), IID_IDOCUMENT));
    ASSERT_TRUE(doc);
    InterfacePtr<IWorkspace> ws(InstantiateAs<IWorkspace>(doc->GetDocWorkSpace(), IID_IWORKSPACE));
    EXPECT_TRUE(ws);
}

TEST_F(SessionTest, ADamagedDocumentFileOpensNothing) {
    Start();
    // Two inputs that are not whole documents. The second is built with an explicit length of 16
    // because it contains zero bytes, which would otherwise end the literal early.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"not a document", "hello"},
        {"truncated", std::string("PHDOCMT1\x01\0\0\0\x05\0\0\0", 16)},
    };
    for (const auto& c : cases) {
        const std::string path = (dir_ / "bad.phd").string();
        // The temporary ofstream is destroyed at the end of this statement, which flushes and
        // closes the file before OpenDocument reads it. Each case overwrites the same path.
        std::ofstream(path, std::ios::binary) << c.bytes;
        std::string error;
        EXPECT_EQ(pagehost::document::OpenDocument(path, error), nullptr) << c.name;
        EXPECT_NE(error.find("damaged"), std::string::npos) << c.name << ": " << error;
        // A failed open must leave no partly built document in the open list.
        EXPECT_TRUE(pagehost::document::OpenDocuments().empty()) << c.name;
    }
}

// A folder with a document-like name is refused with an "is a folder" message, and the open leaves
// the folder where it is.
TEST_F(SessionTest, ADocumentPathThatIsAFolderOpensNothing) {
    Start();
    const fs::path folder = dir_ / "folder.phd";
    fs::create_directories(folder);
    std::string error;
    EXPECT_EQ(pagehost::document::OpenDocument(folder.string(), error), nullptr);
    EXPECT_NE(error.find("is a folder"), std::string::npos) << error;
    EXPECT_TRUE(pagehost::document::OpenDocuments().empty());
    EXPECT_TRUE(fs::is_directory(folder));
}

// Records the host cannot apply (a plug-in it does not have, bytes that no longer read) are
// written back at the next save, each once and as they were; one for an implementation the
// save also writes stands in for it while that implementation is unchanged since the open.
TEST_F(SessionTest, ADocumentSavesTheRecordsItCouldNotApplyBackOnce) {
    using pagehost::db::PersistentRecord;
    // The header that document record files carry. Parsing and writing must both use it for the
    // same file to read back.
    static constexpr pagehost::db::RecordFileMagic kMagic = {'P', 'H', 'D', 'O', 'C', 'M', 'T', '1'};
    constexpr ImplementationID kDocumentImpl{0x3010B};
    // Reads a saved file into its records. The test fails if the bytes do not parse as a document
    // record file.
    auto read = [](const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        const std::vector<uint8> bytes((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
        std::vector<PersistentRecord> records;
        std::string why;
        EXPECT_TRUE(pagehost::db::ParseRecordFile(bytes, kMagic, "document file", records, why)) << why;
        return records;
    };
    // Counts the records for one object and implementation pair. A result of exactly 1 is what
    // "once" means in the checks below.
    auto count = [](const std::vector<PersistentRecord>& records, UID uid, ImplementationID impl) {
        return std::count_if(records.begin(), records.end(),
                             [&](const PersistentRecord& r) { return r.uid == uid && r.impl == impl; });
    };
    Start();
    const std::string path = (dir_ / "foreign.phd").string();
    std::string error;
    IDataBase* made = pagehost::document::NewDocument();
    ASSERT_TRUE(pagehost::document::SaveDocument(made, path, error)) << error;
    pagehost::document::CloseDocument(made);
    std::vector<PersistentRecord> records = read(path);
    // The number of records a fresh document saves on its own. The result after the round trip is
    // measured against it.
    const size_t own = records.size();
    // Builds a record credited to plug-in ID 0x7E0000 with major 2. The caller chooses the UID,
    // class, implementation and bytes.
    auto foreign = [](uint32 uid, uint32 cls, uint32 impl, std::vector<uint8> bytes) {
        PersistentRecord r;
        r.uid = UID(uid);
        r.cls = ClassID(cls);
        r.impl = ImplementationID(impl);
        r.plugin = PluginID(0x7E0000);
        r.major = 2;
        r.bytes = std::move(bytes);
        return r;
    };
    records.push_back(foreign(500, 0x7E1000, 0, {}));                 // an object of an unknown class
    records.push_back(foreign(500, 0x7E1000, 0x7E1A00, {1, 2, 3}));   // its data
    records.push_back(foreign(1, kDocBoss.Get(), 0x7E1A01, {4, 5}));  // foreign data on the document
    // Same UID and implementation as the document's own data, credited to the host plug-in with
    // major 0 and no bytes, so it cannot be read back as that data.
    PersistentRecord damaged = foreign(1, kDocBoss.Get(), kDocumentImpl.Get(), {});
    damaged.plugin = kHostPluginID;
    damaged.major = 0;
    records.push_back(damaged);                      // the document's own data, cut short
    records.push_back(foreign(1, 0x7E1000, 0, {}));  // the document again, under another class
    // The altered record list replaces the file that the first save wrote.
    const std::vector<uint8> bytes = pagehost::db::WriteRecordFile(kMagic, records);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

    IDataBase* db = pagehost::document::OpenDocument(path, error);
    ASSERT_TRUE(db) << error;
    // An empty path saves over the file the document was opened from, as the read of path just
    // below shows.
    ASSERT_TRUE(pagehost::document::SaveDocument(db, "", error)) << error;
    const std::vector<PersistentRecord> saved = read(path);
    // Five records were added, but the file grows by only three, so two of them did not add a
    // record of their own. The counts below check that each pair appears exactly once.
    EXPECT_EQ(saved.size(), own + 3);
    EXPECT_EQ(count(saved, UID(500), kInvalidImpl), 1);
    EXPECT_EQ(count(saved, UID(500), ImplementationID(0x7E1A00)), 1);
    EXPECT_EQ(count(saved, UID(1), ImplementationID(0x7E1A01)), 1);
    EXPECT_EQ(count(saved, UID(1), kDocumentImpl), 1);
    EXPECT_EQ(count(saved, UID(1), kInvalidImpl), 1);
    for (const PersistentRecord& r : saved) {
        if (r.impl == ImplementationID(0x7E1A00)) {
            EXPECT_EQ(r.bytes, (std::vector<uint8>{1, 2, 3}));
        }
        // The document's data record keeps the empty bytes it was opened with, rather than fresh
        // data from the host.
        if (r.uid == UID(1) && r.impl == kDocumentImpl) {
            EXPECT_TRUE(r.bytes.empty());
        }
    }
}

// A don't-show-again choice and a saved document's path both outlast a Restart: alert 42 is then
// suppressed without an answer, and the recent list holds the one saved path.
TEST_F(SessionTest, DontShowAgainAndRecentDocumentsOutlastTheRun) {
    const std::string path = (dir_ / "kept.phd").string();
    Start();
    // Answers the next alert with OK. The true flag is what the test relies on to have alert 42
    // suppressed after Restart.
    al::QueueAlertAnswer({"OK", true});
    CAlert::WarningAlertWithDontShowAgain(PMString("Careful", PMString::kNoTranslate), 42);
    std::string error;
    ASSERT_TRUE(pagehost::document::SaveDocument(pagehost::document::NewDocument(), path, error)) << error;
    // Everything after this line runs in a new run, so only what the first run stored can account
    // for the suppression and the recent entry.
    Restart();
    CAlert::WarningAlertWithDontShowAgain(PMString("Careful", PMString::kNoTranslate), 42);
    // No answer is queued for this alert. Its source being Suppressed shows it was settled from
    // the stored choice.
    ASSERT_FALSE(al::AlertLog().empty());
    EXPECT_EQ(al::AlertLog().back().source, al::AnswerSource::Suppressed);
    InterfacePtr<IApplication> app(GetExecutionContextSession()->QueryApplication());
    InterfacePtr<IRecentDocumentList> recent(app.get(), UseDefaultIID());
    ASSERT_TRUE(recent);
    // The recent list has finished restoring by the time it is read, so its count is final.
    EXPECT_FALSE(recent->IsRestoring());
    ASSERT_EQ(recent->GetCount(), 1);
    EXPECT_EQ(recent->GetNthDocument(0).GetPath(), path);
}

}  // namespace
