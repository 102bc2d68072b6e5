// The workspace database and the defaults file: saved values come back, a damaged file is set
// aside with one message, and data of plug-ins that are not loaded survives a save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <tuple>

#include "../command/CoreDataFixture.h"
#include "CmdUtils.h"
#include "CommandProcessor.h"
#include "DataInterfaces.h"
#include "HostIDs.h"
#include "IDataBase.h"
#include "InterfacePtr.h"
#include "SessionWorkspace.h"
#include "database/RecordFile.h"

namespace coredata_test {
namespace {

namespace fs = std::filesystem;
using pagehost::db::GetWorkspaceDataBase;
using pagehost::db::LoadDefaults;
using pagehost::db::SaveDefaults;

// Fixture over CoreDataTest that saves and loads the workspace defaults at one file under
// RootDir(). Its helpers write and read the test preferences through a fresh ITestPrefs each time,
// and read or overwrite the file's raw bytes so that damaged contents can be planted between a
// save and a load.
class DefaultsTest : public CoreDataTest {
protected:
    // The magic that the damaged-record cases use to parse the saved file and write it again. It
    // has to match what SaveDefaults writes, or ParseRecordFile refuses even the good bytes and
    // every withObject case fails early.
    static constexpr pagehost::db::RecordFileMagic kDefaultsMagic = {'P', 'H', 'D', 'E', 'F', 'L', 'T', '1'};
    std::string Path() const { return (RootDir() / "InDesign Defaults").string(); }
    // The text is built with kNoTranslate so that it is stored as given and Prefs() can compare it
    // exactly.
    void SetPrefs(int32 number, const char* text) {
        InterfacePtr<ITestPrefs> prefs(QueryPrefs());
        prefs->SetNumber(number);
        prefs->SetText(PMString(text, PMString::kNoTranslate));
    }
    // Answers both values as one pair so that a whole preference state compares in a single
    // EXPECT_EQ.
    std::pair<int32, std::string> Prefs() {
        InterfacePtr<ITestPrefs> prefs(QueryPrefs());
        return {prefs->GetNumber(), prefs->GetText().GetUTF8String()};
    }
    // Reads the whole file as bytes; a missing file gives an empty vector, because the stream
    // fails at once.
    std::vector<uint8> FileBytes() {
        std::ifstream in(Path(), std::ios::binary);
        return std::vector<uint8>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Truncates the file first, so an empty vector leaves an empty file, which is the "empty"
    // damage case.
    void WriteFile(const std::vector<uint8>& bytes) {
        std::ofstream out(Path(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
};

// The workspace database: root UID 1 is the session workspace, new UIDs count up from 2, objects
// report their UID, database and class, the root cannot be deleted, and transactions must pair.
TEST_F(DefaultsTest, WorkspaceDatabaseAnswersUIDsClassesAndObjects) {
    IDataBase* db = GetWorkspaceDataBase();
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(db->GetRootUID(), UID(1));
    EXPECT_EQ(db->GetClass(UID(1)), kSessionWorkspaceBoss);
    EXPECT_FALSE(db->IsModified());

    const UID extra = db->NewUID(kObserverBoss);
    EXPECT_EQ(extra, UID(2));
    // NewUID refuses this class with kInvalidUID instead of handing out UID 3, and the iteration
    // below confirms that only UIDs 1 and 2 exist.
    EXPECT_EQ(db->NewUID(ClassID(0x7FFFFF)), kInvalidUID);
    std::unique_ptr<UIDIterator> it(db->NewUIDIterator());
    std::vector<UID> uids;
    // Walks until the iterator answers kInvalidUID; the expected vector requires ascending order,
    // root first.
    for (UID uid = it->First(); uid != kInvalidUID; uid = it->Next()) uids.push_back(uid);
    EXPECT_EQ(uids, (std::vector<UID>{UID(1), extra}));

    InterfacePtr<IObserver> observer(InstantiateAs<IObserver>(db, extra, IID_IOBSERVER_A));
    ASSERT_TRUE(observer);
    EXPECT_EQ(::GetUID(observer.get()), extra);
    EXPECT_EQ(::GetDataBase(observer.get()), db);
    EXPECT_EQ(::GetClass(observer.get()), kObserverBoss);
    // Releases the observer before its UID is deleted, so the test holds no interface of a deleted
    // object.
    observer.reset();
    EXPECT_TRUE(db->DeleteUID(extra));
    EXPECT_FALSE(db->IsValidUID(extra));
    EXPECT_FALSE(db->DeleteUID(db->GetRootUID()));

    // With no transaction open, EndTransaction fails; a Begin followed by an End succeeds.
    EXPECT_EQ(db->EndTransaction(), kFailure);
    EXPECT_EQ(db->BeginTransaction(), kSuccess);
    EXPECT_EQ(db->EndTransaction(), kSuccess);
}

TEST_F(DefaultsTest, SavedValuesComeBackAndTheFileIsReplacedWhole) {
    SetPrefs(31, "thirty-one");
    std::string error;
    ASSERT_TRUE(SaveDefaults(Path(), error)) << error;
    EXPECT_FALSE(GetWorkspaceDataBase()->IsModified());
    // Changed after the save, so the load has something to restore: if LoadDefaults applied
    // nothing, Prefs() would still answer {0, "changed"}.
    SetPrefs(0, "changed");

    std::vector<std::string> messages;
    EXPECT_TRUE(LoadDefaults(Path(), messages));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Prefs(), (std::pair<int32, std::string>{31, "thirty-one"}));
    // Loading the saved values back counts as no change to the workspace.
    EXPECT_FALSE(GetWorkspaceDataBase()->IsModified());
    // A save that replaces the file whole must leave no file with the .saving suffix beside it.
    EXPECT_FALSE(fs::exists(Path() + ".saving"));

    // A missing file is no error: the defaults stay.
    fs::remove(Path());
    // The messages vector is reused, so it must still be empty after a load of a missing file.
    EXPECT_TRUE(LoadDefaults(Path(), messages));
    EXPECT_TRUE(messages.empty());
}

// Each damaged file is loaded in turn. The load fails with exactly one message containing
// "damaged", the preferences stay at {6, "six"}, and the file is moved from Path() to a numbered
// .corrupt- name.
TEST_F(DefaultsTest, ADamagedFileIsReportedOnceSetAsideAndChangesNothing) {
    SetPrefs(5, "five");
    std::string error;
    ASSERT_TRUE(SaveDefaults(Path(), error));
    // The good bytes are the base for the truncated and trailing cases, and the input that
    // withObject parses.
    const std::vector<uint8> good = FileBytes();
    struct Case {
        const char* what;
        std::vector<uint8> bytes;
    };
    // The framing cases are an empty file, a same-length file of 0x41 bytes so the magic is wrong,
    // the good file less its last three bytes, and a copy of the good file that the next line
    // lengthens.
    std::vector<Case> cases = {
        {"empty", {}},
        {"wrong magic", std::vector<uint8>(good.size(), 0x41)},
        {"truncated", std::vector<uint8>(good.begin(), good.end() - 3)},
        {"trailing bytes", good},
    };
    // One zero byte after the last record turns the copy into the "trailing bytes" case.
    cases.back().bytes.push_back(0);
    // Records that are whole but make what the workspace cannot hold.
    const auto withObject = [&](uint32 uid, ClassID cls) {
        // The good file is parsed back into records, one record with only a UID and a class is
        // appended, and a whole file is written again with the same magic. The framing therefore
        // stays valid and only the content is wrong.
        std::vector<pagehost::db::PersistentRecord> records;
        std::string why;
        EXPECT_TRUE(pagehost::db::ParseRecordFile(good, kDefaultsMagic, "defaults file", records, why))
            << why;
        pagehost::db::PersistentRecord object;
        object.uid = UID(uid);
        object.cls = cls;
        records.push_back(object);
        return pagehost::db::WriteRecordFile(kDefaultsMagic, records);
    };
    // The top UID, 0xFFFFFFFF, which the load must refuse even though the class is an ordinary
    // one.
    cases.push_back({"the top UID", withObject(0xFFFFFFFF, kObserverBoss)});
    // A second session workspace alongside the one at root UID 1.
    cases.push_back({"a second workspace", withObject(7, kSessionWorkspaceBoss)});
    cases.push_back({"a document", withObject(7, kDocBoss)});
    // Counts the damaged loads. The n-th case expects .corrupt-n to exist, numbered after the
    // files that earlier cases set aside.
    int aside = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset before each case, so a load that applied even part of the file shows as a change
        // from {6, "six"}.
        SetPrefs(6, "six");
        WriteFile(c.bytes);
        std::vector<std::string> messages;
        EXPECT_FALSE(LoadDefaults(Path(), messages));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find("damaged"), std::string::npos);
        EXPECT_EQ(Prefs(), (std::pair<int32, std::string>{6, "six"}));
        // After a damaged load the file is no longer at Path().
        EXPECT_FALSE(fs::exists(Path()));
        ++aside;
        EXPECT_TRUE(fs::exists(Path() + ".corrupt-" + std::to_string(aside)));
    }
}

// A folder at the defaults path: the load fails with one "is a folder" message and changes neither
// the preferences nor the modified flag. The later save keeps the folder and its contents, and
// leaves no set-aside or .saving file.
TEST_F(DefaultsTest, ADefaultsPathThatIsAFolderIsReportedOnceAndLeftAlone) {
    SetPrefs(6, "six");
    // Cleared so that the check after the load shows LoadDefaults marked nothing as modified.
    GetWorkspaceDataBase()->SetModified(kFalse);
    fs::create_directories(Path());
    // A file inside the folder that the save must leave alone.
    std::ofstream(Path() + "/note.txt") << "the person's own file";

    std::vector<std::string> messages;
    EXPECT_FALSE(LoadDefaults(Path(), messages));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("is a folder"), std::string::npos) << messages[0];
    EXPECT_EQ(Prefs(), (std::pair<int32, std::string>{6, "six"}));
    EXPECT_FALSE(GetWorkspaceDataBase()->IsModified());

    // Saving at quit replaces nothing and reports nothing more.
    std::string error;
    // SaveDefaults answers true here even though it writes nothing over the folder.
    EXPECT_TRUE(SaveDefaults(Path(), error)) << error;
    EXPECT_TRUE(fs::is_directory(Path()));
    EXPECT_TRUE(fs::exists(Path() + "/note.txt"));
    EXPECT_FALSE(fs::exists(Path() + ".corrupt-1"));
    EXPECT_FALSE(fs::exists(Path() + ".saving"));
}

// Data on plug-in interfaces of the session workspace is undone and redone as one step, saved, and
// brought back by a load.
TEST_F(DefaultsTest, HostPersistentDataOnAPlugInsInterfacesIsUndoneSavedAndRead) {
    InterfacePtr<IPMUnknown> workspace(pagehost::db::QuerySessionWorkspace());
    InterfacePtr<IBoolData> flag(workspace.get(), IID_ITESTFLAG);
    InterfacePtr<IIntData> count(workspace.get(), IID_ITESTCOUNT);
    InterfacePtr<IBoolData> aliased(workspace.get(), IID_ITESTALIASFLAG);
    ASSERT_TRUE(flag && count && aliased);
    auto values = [&] {
        return std::tuple<bool16, int32, bool16>{flag->Get(), count->Get(), aliased->Get()};
    };
    using Values = std::tuple<bool16, int32, bool16>;
    ASSERT_EQ(values(), (Values{kFalse, 0, kFalse}));

    {
        // The sequence closes at the brace, so all three Set calls form the single undo step "Set
        // Data".
        CmdUtils::SequenceContext seq(PMString("Set Data", PMString::kNoTranslate));
        flag->Set(kTrue);
        count->Set(12);
        aliased->Set(kTrue);
    }
    EXPECT_EQ(pagehost::cmd::UndoHistory(), std::vector<std::string>{"Set Data"});
    // Undo returns all three values to the start; Redo brings back {kTrue, 12, kTrue}.
    ASSERT_TRUE(pagehost::cmd::Undo());
    EXPECT_EQ(values(), (Values{kFalse, 0, kFalse}));
    ASSERT_TRUE(pagehost::cmd::Redo());
    EXPECT_EQ(values(), (Values{kTrue, 12, kTrue}));

    std::string error;
    ASSERT_TRUE(SaveDefaults(Path(), error)) << error;
    // The alias is saved under its own ID.
    bool aliasSaved = false;
    // Among the records that the workspace would save, at least one must carry the alias's
    // implementation ID.
    for (const auto& r : pagehost::db::CollectWorkspaceRecords()) aliasSaved |= r.impl == kTestFlagAlias;
    EXPECT_TRUE(aliasSaved);
    // Values changed after the save, so only the load can make them {kTrue, 12, kTrue} again.
    flag->Set(kFalse);
    count->Set(-3);
    aliased->Set(kFalse);
    std::vector<std::string> messages;
    ASSERT_TRUE(LoadDefaults(Path(), messages));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(values(), (Values{kTrue, 12, kTrue}));
}

// A record of an implementation that no loaded plug-in provides is read without a message, kept as
// not installed with its version and bytes, and written back so the saved file matches byte for
// byte.
TEST_F(DefaultsTest, DataOfPlugInsThatAreNotLoadedIsKeptAcrossASave) {
    SetPrefs(8, "eight");
    std::string error;
    ASSERT_TRUE(SaveDefaults(Path(), error));
    std::vector<uint8> bytes = FileBytes();
    // Append a record of an implementation nobody has: uid 1, workspace class, impl 0x7E7E01,
    // plug-in 0x7E7E00, version 2.3, four bytes.
    auto put32 = [&bytes](uint32_t v) {
        // Appends v as four little-endian bytes, lowest first.
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8>(v >> (8 * i)));
    };
    // Byte 12 is the low byte of the header's record count. Adding one to that byte alone holds
    // only while the low byte is below 255.
    bytes[12] = static_cast<uint8>(bytes[12] + 1);  // record count
    // The fields follow in file order: UID, class, implementation, plug-in, major and minor as
    // 16-bit values, byte count, then the bytes.
    put32(1);
    put32(kSessionWorkspaceBoss.Get());
    put32(0x7E7E01);
    put32(0x7E7E00);
    // Major 2 and minor 3, each as a little-endian 16-bit value, which the checks after the load
    // compare.
    bytes.insert(bytes.end(), {2, 0, 3, 0});
    put32(4);
    bytes.insert(bytes.end(), {0xDE, 0xAD, 0xBE, 0xEF});
    WriteFile(bytes);

    std::vector<std::string> messages;
    ASSERT_TRUE(LoadDefaults(Path(), messages));
    EXPECT_TRUE(messages.empty());
    bool found = false;
    for (const auto& r : pagehost::db::CollectWorkspaceRecords()) {
        if (r.impl != ImplementationID(0x7E7E01)) continue;
        found = true;
        // Not installed, because no loaded plug-in answers for this implementation.
        EXPECT_FALSE(r.installed);
        EXPECT_EQ(r.major, 2);
        EXPECT_EQ(r.minor, 3);
        EXPECT_EQ(r.bytes, (std::vector<uint8>{0xDE, 0xAD, 0xBE, 0xEF}));
    }
    EXPECT_TRUE(found);
    ASSERT_TRUE(SaveDefaults(Path(), error));
    // The kept record is written back unchanged and in the same place, so the whole file equals
    // the bytes written before the load.
    EXPECT_EQ(FileBytes(), bytes);
}

}  // namespace
}  // namespace coredata_test
