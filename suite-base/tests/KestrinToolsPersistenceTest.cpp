// The slot store lives on the action-component boss, which the host keeps in the session
// workspace: what was stored in one run is there in the next, through the defaults file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "AlertAnswers.h"
#include "HostFixture.h"
#include "HostRuntime.h"
#include "IDataBase.h"
#include "IKestrinToolsAction2String.h"
#include "InterfacePtr.h"
#include "SessionWorkspace.h"
#include "ActionServices.h"

namespace kestrin_test {
namespace {

namespace fs = std::filesystem;

class SlotStorePersistenceTest : public HostFixture {
protected:
    void SetUp() override {
        MakeHostFolder("slots");
        AddSuitePlugins({"KestrinTools.so", "QuarnelCore.so"});
    }
    void TearDown() override { HostFixture::TearDown(); }

    // The store of the host's action-component instance, as the host's menus reach it.
    InterfacePtr<IKestrinToolsAction2String> Store() {
        return InterfacePtr<IKestrinToolsAction2String>(
            pagehost::action::ActionComponent(kKestrinToolsActionComponentBoss), UseDefaultIID());
    }
};

TEST_F(SlotStorePersistenceTest, StoredNamesSurviveARestart) {
    Start();
    {
        InterfacePtr<IKestrinToolsAction2String> store(Store());
        ASSERT_TRUE(store);
        EXPECT_EQ(store->GetCount(), 0);
        store->Set(kKestrinSwatchSlotKey + 2, PMString("RedSWT", PMString::kNoTranslate));
        store->Set(kKestrinParaStyleSlotKey, PMString("BodySTP", PMString::kNoTranslate));
        // The component is an object of the workspace, so the defaults carry it.
        EXPECT_NE(::GetUID(store.get()), kInvalidUID);
        EXPECT_EQ(::GetDataBase(store.get()), pagehost::db::GetWorkspaceDataBase());
    }
    host_->Quit();
    host_.reset();

    Start();
    InterfacePtr<IKestrinToolsAction2String> store(Store());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetCount(), 2);
    EXPECT_EQ(store->Get(kKestrinSwatchSlotKey + 2), PMString("RedSWT"));
    EXPECT_EQ(store->Get(kKestrinParaStyleSlotKey), PMString("BodySTP"));
    // One component object however often the host starts: the one read back is reused.
    IDataBase* db = pagehost::db::GetWorkspaceDataBase();
    std::unique_ptr<UIDIterator> uids(db->NewUIDIterator());
    int components = 0;
    for (UID uid = uids->First(); uid != kInvalidUID; uid = uids->Next())
        components += db->GetClass(uid) == kKestrinToolsActionComponentBoss ? 1 : 0;
    EXPECT_EQ(components, 1);
}

std::vector<char> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A damaged store in the defaults file: the store starts empty, the person is told once, and the
// file as it was read is kept aside.
TEST_F(SlotStorePersistenceTest, ADamagedStoreStartsEmptyWithOneWarning) {
    Start();
    {
        InterfacePtr<IKestrinToolsAction2String> store(Store());
        ASSERT_TRUE(store);
        store->Set(kKestrinSwatchSlotKey, PMString("MarkerSWT", PMString::kNoTranslate));
    }
    const fs::path defaults = host_->DefaultsFile();
    host_->Quit();
    host_.reset();

    // The store's record: count 1, the key, then the value's length and UTF-16 text. A negative
    // count in its place is what a damaged file may hold.
    std::vector<char> bytes = ReadFile(defaults);
    std::string record("\x01\x00\x00\x00\x3C\xAD\x11\x00\x09\x00\x00\x00", 12);
    for (const char c : std::string("MarkerSWT")) record += {c, '\0'};
    const auto at = std::search(bytes.begin(), bytes.end(), record.begin(), record.end());
    ASSERT_NE(at, bytes.end()) << "the store's record is in the defaults file";
    std::fill(at, at + 4, static_cast<char>(0xFF));
    {
        std::ofstream out(defaults, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    Start();
    int warnings = 0;
    for (const auto& alert : pagehost::alert::AlertLog())
        warnings += alert.kind == pagehost::alert::AlertKind::Warning ? 1 : 0;
    EXPECT_EQ(warnings, 1);
    InterfacePtr<IKestrinToolsAction2String> store(Store());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetCount(), 0);

    bool keptAside = false;
    for (const auto& entry : fs::directory_iterator(defaults.parent_path()))
        keptAside = keptAside || (entry.path() != defaults && ReadFile(entry.path()) == bytes);
    EXPECT_TRUE(keptAside) << "the damaged file is kept for the person";
}

}  // namespace
}  // namespace kestrin_test
