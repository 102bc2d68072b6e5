// Document and defaults files as outside input: special files refused with a message, saves
// that never replace what they must not, records this host cannot read kept byte for byte,
// and files whose objects cannot be a document's refused.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "../command/CoreDataFixture.h"
#include "../file/FileTestSupport.h"
#include "AlertAnswers.h"
#include "Documents.h"
#include "IApplication.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IDocumentPlugins.h"
#include "InterfacePtr.h"
#include "PNGArt.h"
#include "SafeFile.h"
#include "SessionWorkspace.h"
#include "database/RecordFile.h"

namespace coredata_test {
namespace {

namespace fs = std::filesystem;
namespace doc = pagehost::document;
using pagehost::db::PersistentRecord;

// The implementation under which the test preferences are saved in a document; RecordOf finds
// their record by this ID.
constexpr ImplementationID kPrefsImpl{0x7F0A10};

// Fixture that makes saved documents in RootDir() and reads and rewrites their record files, so a
// test can plant changed records before opening them.
class DocumentFilesTest : public CoreDataTest {
protected:
    // The folder is made up front because tests create links, FIFOs and copies in it before any
    // save.
    void SetUp() override {
        CoreDataTest::SetUp();
        fs::create_directories(RootDir());
    }
    std::string Path(const std::string& name) const { return (RootDir() / name).string(); }

    // A saved document whose workspace carries the test preferences; answers its path.
    std::string SavedDocument(const std::string& name, int32 number) {
        // The document is saved and closed before the path is returned, so each later open reads
        // only what is in the file.
        IDataBase* db = doc::NewDocument();
        EXPECT_NE(db, nullptr);
        InterfacePtr<IDocument> document(InstantiateAs<IDocument>(db, db->GetRootUID(), IID_IDOCUMENT));
        InterfacePtr<ITestPrefs> prefs(
            InstantiateAs<ITestPrefs>(document->GetDocWorkSpace(), IID_ITESTPREFS));
        EXPECT_TRUE(prefs);
        if (prefs) prefs->SetNumber(number);
        std::string error;
        EXPECT_TRUE(doc::SaveDocument(db, Path(name), error)) << error;
        doc::CloseDocument(db);
        return Path(name);
    }
    // Reads at most 1 << 20 bytes, which is 1 MiB; the error is ignored, so a failed read only
    // shows up as a mismatch in the caller's comparison.
    static std::string Bytes(const std::string& path) {
        std::string text;
        std::string error;
        pagehost::file::ReadWholeFile(path, 1 << 20, text, error);
        return text;
    }
    // Parses with the document magic; a parse failure is reported as a test failure, and the
    // function answers whatever records were filled.
    static std::vector<PersistentRecord> Records(const std::string& path) {
        const std::string text = Bytes(path);
        std::vector<PersistentRecord> records;
        std::string why;
        EXPECT_TRUE(pagehost::db::ParseRecordFile(std::vector<uint8>(text.begin(), text.end()), kDocMagic,
                                                  "document file", records, why))
            << why;
        return records;
    }
    // The file is rewritten whole from the records, so a changed record sits in a valid frame and
    // only its contents differ.
    static void WriteRecords(const std::string& path, const std::vector<PersistentRecord>& records) {
        const std::vector<uint8> bytes = pagehost::db::WriteRecordFile(kDocMagic, records);
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Answers a reference for changing the record in place. When no record matches, it reports a
    // failure and falls back to the first record, which needs records to be non-empty.
    static PersistentRecord& RecordOf(std::vector<PersistentRecord>& records, ImplementationID impl) {
        for (PersistentRecord& r : records)
            if (r.impl == impl) return r;
        ADD_FAILURE() << "no record of implementation " << impl.Get();
        return records.front();
    }

    // Must match the magic that SaveDocument writes, or Records refuses saved documents and
    // WriteRecords makes files that the open refuses.
    static constexpr pagehost::db::RecordFileMagic kDocMagic = {'P', 'H', 'D', 'O', 'C', 'M', 'T', '1'};
};

// Each reader is given each special file that MakeUnreadableFiles makes. It must refuse with a
// message naming the path and the reason, leave the file's type as it was, and leave no document
// open.
TEST_F(DocumentFilesTest, EveryReaderRefusesSpecialFilesWithAMessage) {
    namespace file = pagehost::file;
    // The name and the cap are passed to MakeUnreadableFiles so that it builds files suited to
    // this reader.
    struct Reader {
        const char* name;
        std::uint64_t cap;
        // Reads `path`; answers the message a person gets, empty when the read was accepted.
        std::function<std::string(const std::string&)> read;
    };
    const Reader readers[] = {
        {"document", file::kMaxDocumentBytes,
         [](const std::string& path) {
             std::string error;
             // An open that succeeds answers an empty string, which then fails the message check.
             if (doc::OpenDocument(path, error)) return std::string();
             return error;
         }},
        {"defaults", file::kMaxDefaultsBytes,
         [](const std::string& path) {
             std::vector<std::string> messages;
             // A load that succeeds, or that does not give exactly one message, counts as accepted
             // by answering an empty string.
             if (pagehost::db::LoadDefaults(path, messages) || messages.size() != 1) return std::string();
             // Not saved over at quit.
             std::string error;
             // A save over the same special path must still answer true, and the type check
             // afterwards shows that it replaced nothing.
             EXPECT_TRUE(pagehost::db::SaveDefaults(path, error)) << error;
             return messages.front();
         }},
        {"picture", file::kMaxPictureBytes,
         [](const std::string& path) {
             std::vector<uint8_t> bytes;
             std::string error;
             PNGArt art;
             // SetFile must refuse the file; ReadWholeFile under the picture cap then supplies the
             // message that is checked.
             EXPECT_EQ(art.SetFile(IDFile(path)), kFalse);
             file::ReadWholeFile(path, file::kMaxPictureBytes, bytes, error);
             return error;
         }},
    };
    for (const Reader& reader : readers) {
        for (const auto& f :
             pagehost::testing::MakeUnreadableFiles(RootDir().string(), reader.name, reader.cap)) {
            SCOPED_TRACE(std::string(reader.name) + " over " + f.what);
            // symlink_status is used so that the type of a link itself is compared, not the type
            // of its target.
            const fs::file_type before = fs::symlink_status(f.path).type();
            const std::string message = reader.read(f.path);
            // The message must contain "cannot read", the path, and a colon, with the reason that
            // MakeUnreadableFiles gives checked on the next line.
            EXPECT_NE(message.find("cannot read " + f.path + ": "), std::string::npos) << message;
            EXPECT_NE(message.find(f.reason), std::string::npos) << message;
            EXPECT_EQ(fs::symlink_status(f.path).type(), before);
            EXPECT_TRUE(doc::OpenDocuments().empty());
        }
    }
}

// A save through a symbolic link keeps the link and writes to its target. A FIFO or a read-only
// file is refused with its reason, and its type and permissions stay as they were.
TEST_F(DocumentFilesTest, SaveWritesThroughALinkAndRefusesAFifoAndAReadOnlyFile) {
    const std::string original = SavedDocument("original.phd", 7);
    const std::string before = Bytes(original);
    // The target is relative, so it resolves against the link's own folder, where original.phd is.
    fs::create_symlink("original.phd", Path("link.phd"));
    ASSERT_EQ(::mkfifo(Path("fifo.phd").c_str(), 0600), 0);
    fs::copy_file(original, Path("readonly.phd"));
    // Only the owner's read bit is left, so the copy cannot be written to.
    fs::permissions(Path("readonly.phd"), fs::perms::owner_read);

    std::string error;
    IDataBase* db = doc::OpenDocument(Path("link.phd"), error);
    ASSERT_NE(db, nullptr) << error;
    // An empty path saves back to where the document was opened, here the link. The link stays a
    // link, and the original holds the same bytes because the document did not change.
    ASSERT_TRUE(doc::SaveDocument(db, std::string(), error)) << error;
    EXPECT_TRUE(fs::is_symlink(Path("link.phd")));
    EXPECT_EQ(Bytes(original), before);

    const struct {
        const char* file;
        const char* reason;
    } refused[] = {{"fifo.phd", "FIFO"}, {"readonly.phd", "read-only"}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.file);
        // The status is taken before the refused save, so the type and permissions can be compared
        // afterwards.
        const fs::file_status status = fs::symlink_status(Path(c.file));
        EXPECT_FALSE(doc::SaveDocument(db, Path(c.file), error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(fs::symlink_status(Path(c.file)).type(), status.type());
        EXPECT_EQ(fs::symlink_status(Path(c.file)).permissions(), status.permissions());
    }
    // The read-only copy still holds the original's bytes after the refused save.
    EXPECT_EQ(Bytes(Path("readonly.phd")), before);
    doc::CloseDocument(db);
}

// The open and the save share one cap (lowered here, as a 256 MiB file is no test): a save that
// would write a file the open refuses is refused before the old file is touched, and a document
// within the cap saves and opens again.
TEST_F(DocumentFilesTest, ASaveThatTheOpenWouldRefuseLeavesTheOldFileAsItWas) {
    const std::string path = SavedDocument("capped.phd", 7);
    const std::string before = Bytes(path);
    std::string error;
    IDataBase* db = doc::OpenDocument(path, error);
    ASSERT_NE(db, nullptr) << error;
    // Marked as modified, which must still hold after the refused saves below.
    db->SetModified(kTrue);

    // The cap is one byte below the saved size: a 900-byte file gets a cap of 899, and the save
    // that needs 900 bytes is refused with both numbers in its message.
    doc::SetMaxDocumentBytes(before.size() - 1);
    EXPECT_FALSE(doc::SaveDocument(db, std::string(), error));
    EXPECT_EQ(error, "cannot write " + path + ": it would take " + std::to_string(before.size()) +
                         " bytes, more than the limit of " + std::to_string(before.size() - 1) +
                         " bytes that an open reads");
    EXPECT_EQ(Bytes(path), before);
    // A save to a new path is refused in the same way and creates no file there.
    EXPECT_FALSE(doc::SaveDocument(db, Path("other.phd"), error));
    EXPECT_FALSE(fs::exists(Path("other.phd")));
    EXPECT_TRUE(db->IsModified());
    // No file in the folder carries the saving suffix, so the refused saves left no temporary file
    // behind.
    for (const auto& entry : fs::directory_iterator(RootDir()))
        EXPECT_EQ(entry.path().filename().string().find(pagehost::file::kSavingSuffix), std::string::npos)
            << entry.path();
    doc::CloseDocument(db);
    // The open reads under the same cap.
    EXPECT_EQ(doc::OpenDocument(path, error), nullptr);
    EXPECT_EQ(error, "cannot read " + path + ": it is larger than the limit of " +
                         std::to_string(before.size() - 1) + " bytes");

    // A cap equal to the file's size lets the file open and save, so a file of exactly the limit
    // is accepted.
    doc::SetMaxDocumentBytes(before.size());
    db = doc::OpenDocument(path, error);
    ASSERT_NE(db, nullptr) << error;
    EXPECT_TRUE(doc::SaveDocument(db, Path("other.phd"), error)) << error;
    doc::CloseDocument(db);
    EXPECT_NE(doc::OpenDocument(Path("other.phd"), error), nullptr) << error;
    // Setting 0 goes back to kMaxDocumentBytes, as the next check shows.
    doc::SetMaxDocumentBytes(0);
    EXPECT_EQ(doc::MaxDocumentBytes(), pagehost::file::kMaxDocumentBytes);
}

TEST_F(DocumentFilesTest, RecordsOfAnotherVersionAndDamagedRecordsAreWrittenBackByteForByte) {
    // Two documents: one whose preferences were written by another version of their plug-in,
    // one whose preferences bytes cannot be read. Both open, save and keep those bytes.
    const struct {
        const char* what;
        std::function<void(PersistentRecord&)> change;
        // Whether the open is expected to give one warning for this case or none.
        bool reported;
    } cases[] = {
        {"another data version", [](PersistentRecord& r) { r.major = static_cast<uint16>(r.major + 1); },
         false},
        {"damaged bytes", [](PersistentRecord& r) { r.bytes.resize(2); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a freshly saved document at the same path, overwriting the file of
        // the previous case.
        const std::string path = SavedDocument("kept.phd", 5);
        std::vector<PersistentRecord> records = Records(path);
        // Changes only the preferences record: its major version goes up by one, or its bytes are
        // cut to two.
        c.change(RecordOf(records, kPrefsImpl));
        WriteRecords(path, records);
        const std::string written = Bytes(path);

        std::string error;
        std::vector<std::string> warnings;
        // With a warnings vector, a record that cannot be read is reported there while the open
        // still succeeds.
        IDataBase* db = doc::OpenDocument(path, error, &warnings);
        ASSERT_NE(db, nullptr) << error;
        EXPECT_EQ(warnings.size(), c.reported ? 1u : 0u);
        if (c.reported) {
            EXPECT_NE(warnings[0].find("cannot be read"), std::string::npos) << warnings[0];
        }
        ASSERT_TRUE(doc::SaveDocument(db, std::string(), error)) << error;
        // The save right after opening writes the file byte for byte as it was read, the kept
        // record included.
        EXPECT_EQ(Bytes(path), written);

        // A change made after opening is the newer data: it is what the next save writes.
        InterfacePtr<IDocument> document(InstantiateAs<IDocument>(db, db->GetRootUID(), IID_IDOCUMENT));
        InterfacePtr<ITestPrefs> prefs(
            InstantiateAs<ITestPrefs>(document->GetDocWorkSpace(), IID_ITESTPREFS));
        ASSERT_TRUE(prefs);
        // After the number is set to 9, the next save writes the new data in place of the kept
        // bytes, so the reopened document answers 9.
        prefs->SetNumber(9);
        ASSERT_TRUE(doc::SaveDocument(db, std::string(), error)) << error;
        doc::CloseDocument(db);
        db = doc::OpenDocument(path, error);
        ASSERT_NE(db, nullptr) << error;
        InterfacePtr<IDocument> reopened(InstantiateAs<IDocument>(db, db->GetRootUID(), IID_IDOCUMENT));
        InterfacePtr<ITestPrefs> saved(
            InstantiateAs<ITestPrefs>(reopened->GetDocWorkSpace(), IID_ITESTPREFS));
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->GetNumber(), 9);
        doc::CloseDocument(db);
    }
}

// A plug-in records itself once; the change marks the document modified, travels in its file,
// and a damaged list opens empty while its bytes are kept for the next save.
TEST_F(DocumentFilesTest, ThePlugInListIsSavedWithTheDocumentAndADamagedOneIsKept) {
    // The implementation ID of the record that holds the document's plug-in list.
    constexpr ImplementationID kPluginListImpl{0x30115};
    // Reads the list through the root's IDocumentPlugins and answers an empty list if that
    // interface is missing.
    auto listOf = [](IDataBase* db) {
        std::vector<uint32> ids;
        InterfacePtr<IDocumentPlugins> plugins(
            InstantiateAs<IDocumentPlugins>(db, db->GetRootUID(), IID_IDOCUMENTPLUGINS));
        EXPECT_TRUE(plugins);
        for (PluginID id : plugins ? plugins->GetPlugins() : std::vector<PluginID>()) ids.push_back(id.Get());
        return ids;
    };
    IDataBase* db = doc::NewDocument();
    ASSERT_NE(db, nullptr);
    // Cleared so that the effect of the first RecordPlugin call on the modified flag can be seen.
    db->SetModified(kFalse);
    {
        InterfacePtr<IDocumentPlugins> plugins(
            InstantiateAs<IDocumentPlugins>(db, db->GetRootUID(), IID_IDOCUMENTPLUGINS));
        ASSERT_TRUE(plugins);
        InterfacePtr<IDocumentPlugins> object(plugins->QueryObject());
        ASSERT_TRUE(object);
        // Recording a new plug-in marks the document modified; recording the same one again does
        // not.
        object->RecordPlugin(PluginID(0x11AF00));
        EXPECT_TRUE(db->IsModified());
        db->SetModified(kFalse);
        object->RecordPlugin(PluginID(0x11AF00));
        EXPECT_FALSE(db->IsModified()) << "a plug-in listed already changes nothing";
        object->RecordPlugin(PluginID(0x11B400));
        // kInvalidPlugin is not listed: the list afterwards holds only the two real IDs, in the
        // order they were recorded.
        object->RecordPlugin(kInvalidPlugin);
    }
    EXPECT_EQ(listOf(db), (std::vector<uint32>{0x11AF00, 0x11B400}));
    std::string error;
    const std::string path = Path("listed.phd");
    ASSERT_TRUE(doc::SaveDocument(db, path, error)) << error;
    doc::CloseDocument(db);
    db = doc::OpenDocument(path, error);
    ASSERT_NE(db, nullptr) << error;
    EXPECT_EQ(listOf(db), (std::vector<uint32>{0x11AF00, 0x11B400}));
    // Opening the saved list leaves the document unmodified.
    EXPECT_FALSE(db->IsModified());
    doc::CloseDocument(db);

    // The same ID twice, and a count below zero (little-endian, as the host writes).
    const std::vector<std::vector<uint8>> damaged = {{2, 0, 0, 0, 0, 0xAF, 0x11, 0, 0, 0xAF, 0x11, 0},
                                                     {0xFF, 0xFF, 0xFF, 0xFF}};
    for (const std::vector<uint8>& bytes : damaged) {
        std::vector<PersistentRecord> records = Records(path);
        // Only the list record's bytes are replaced; the rest of the file stays as saved.
        PersistentRecord& list = RecordOf(records, kPluginListImpl);
        list.bytes = bytes;
        WriteRecords(path, records);
        const std::string written = Bytes(path);
        std::vector<std::string> warnings;
        db = doc::OpenDocument(path, error, &warnings);
        ASSERT_NE(db, nullptr) << error;
        // One warning is given, the list opens empty, and the save writes the file exactly as it
        // was planted.
        EXPECT_EQ(warnings.size(), 1u);
        EXPECT_TRUE(listOf(db).empty());
        ASSERT_TRUE(doc::SaveDocument(db, std::string(), error)) << error;
        EXPECT_EQ(Bytes(path), written);
        doc::CloseDocument(db);
    }
}

// Files whose records make objects that a document cannot hold are refused with a reason, and no
// document stays open.
TEST_F(DocumentFilesTest, FilesWithObjectsADocumentCannotHaveAreRefused) {
    const std::string path = SavedDocument("objects.phd", 1);
    const std::vector<PersistentRecord> good = Records(path);
    // The UID of the document workspace in the good file, used by the last case to change that
    // record's class.
    UID workspace;
    for (const PersistentRecord& r : good)
        if (r.cls == kDocWorkspaceBoss) workspace = r.uid;
    // A record with only a UID and a class, and no interface data.
    const auto object = [](uint32 uid, ClassID cls) {
        PersistentRecord r;
        r.uid = UID(uid);
        r.cls = cls;
        return r;
    };
    const struct {
        const char* what;
        std::function<void(std::vector<PersistentRecord>&)> change;
        const char* reason;
    } cases[] = {
        {"the top UID", [&](auto& records) { records.push_back(object(0xFFFFFFFF, kPrefsObjectBoss)); },
         "UID 0xFFFFFFFF"},
        {"an application", [&](auto& records) { records.push_back(object(50, kApplicationBoss)); },
         "cannot be in a document"},
        {"a session", [&](auto& records) { records.push_back(object(50, kSessionBoss)); },
         "cannot be in a document"},
        {"a session workspace", [&](auto& records) { records.push_back(object(50, kSessionWorkspaceBoss)); },
         "cannot be in a document"},
        {"a second document", [&](auto& records) { records.push_back(object(50, kDocBoss)); },
         "second document object"},
        {"a second workspace", [&](auto& records) { records.push_back(object(50, kDocWorkspaceBoss)); },
         "second document workspace"},
        {"a workspace that is not one",
         [&](auto& records) {
             // The workspace record is given another class, so the file has no document workspace.
             for (PersistentRecord& r : records)
                 if (r.uid == workspace) r.cls = kPrefsObjectBoss;
         },
         "no document or workspace"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the good records, so changes do not build up from one case to the
        // next.
        std::vector<PersistentRecord> records = good;
        c.change(records);
        WriteRecords(path, records);
        std::string error;
        EXPECT_EQ(doc::OpenDocument(path, error), nullptr);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // A refused open leaves no document open.
        EXPECT_TRUE(doc::OpenDocuments().empty());
    }
}

}  // namespace
}  // namespace coredata_test
