// Shortcut sets over real folders: set files, built-in and user sets, copies and switches.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "../file/FileTestSupport.h"
#include "ActionDefs.h"
#include "SafeFile.h"
#include "action/ShortcutSets.h"

namespace fs = std::filesystem;
using namespace pagehost::action;

namespace {

// Each test gets its own folder under the system temp directory, named by process ID and test
// name, with subfolders for built-in and user sets. The folder is emptied first, in case an
// earlier run left it behind, and removed afterwards.
class ShortcutSetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("pagehost-sets-" + std::to_string(getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(Folder(kBuiltInShortcutSet));
        fs::create_directories(Folder(kUserShortcutSet));
    }
    void TearDown() override { fs::remove_all(root_); }

    // Any kind other than kUserShortcutSet maps to the presets folder.
    std::string Folder(int32 kind) const {
        return (root_ / (kind == kUserShortcutSet ? "user" : "presets")).string();
    }
    // ShortcutSets finds its folders only through this callback, so every test stays inside root_.
    ShortcutSets Make() const {
        return ShortcutSets([this](int32 kind) { return Folder(kind); });
    }
    void Write(int32 kind, const std::string& file, const std::string& text) const {
        // Opened in binary mode so the text is written byte for byte, with no newline translation.
        std::ofstream(fs::path(Folder(kind)) / file, std::ios::binary) << text;
    }

    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    fs::path root_;
};

const VirtualKey kKeyK(0xFFFF, u'K');

// With an empty presets folder, Read writes Default.indk there and makes it current. Built-in sets
// are not modifiable.
TEST_F(ShortcutSetsTest, InstallsADefaultBuiltInSetWhenThePresetsHaveNone) {
    ShortcutSets sets = Make();
    sets.Read();
    ASSERT_EQ(sets.Sets(kBuiltInShortcutSet).size(), 1u);
    EXPECT_EQ(sets.Current()->name, "Default");
    EXPECT_TRUE(fs::exists(fs::path(Folder(kBuiltInShortcutSet)) / "Default.indk"));
    EXPECT_FALSE(sets.CurrentModifiable());
}

// Every change to a built-in set is refused: Add, Remove and RemoveAllOf all leave Ctrl+K on
// 0x100, and DeleteSet fails.
TEST_F(ShortcutSetsTest, BuiltInSetsCannotBeModified) {
    Write(kBuiltInShortcutSet, "Default.indk", "PAGEHOST-SHORTCUT-SET 1\n0x100\tDefaultContext\tCtrl+K\n");
    ShortcutSets sets = Make();
    sets.Read();
    EXPECT_FALSE(sets.Add(0x200, "DefaultContext", VirtualKey(0xFFFF, u'J'), kCommandModifier));
    EXPECT_FALSE(sets.Remove("DefaultContext", kKeyK, kCommandModifier));
    sets.RemoveAllOf(0x100);
    EXPECT_EQ(sets.ActionFor("DefaultContext", kKeyK, kCommandModifier), 0x100u);
    std::string error;
    EXPECT_FALSE(sets.DeleteSet("Default", error));
}

// CreateSet makes a user set that copies the base's shortcuts when its flag is true and starts
// empty when it is false. It refuses a name already taken, a missing base, and a name with a path
// separator.
TEST_F(ShortcutSetsTest, ACopiedSetTakesTheShortcutsAndChangesAloneOnceCurrent) {
    Write(kBuiltInShortcutSet, "Default.indk", "PAGEHOST-SHORTCUT-SET 1\n0x100\tDefaultContext\tCtrl+K\n");
    ShortcutSets sets = Make();
    sets.Read();
    std::string error;
    ASSERT_TRUE(sets.CreateSet("Default", kBuiltInShortcutSet, "Mine", true, error)) << error;
    ASSERT_TRUE(sets.CreateSet("Default", kBuiltInShortcutSet, "Empty", false, error)) << error;
    EXPECT_FALSE(sets.CreateSet("Default", kBuiltInShortcutSet, "Mine", true, error));  // exists
    EXPECT_FALSE(sets.CreateSet("Nope", kBuiltInShortcutSet, "Other", true, error));    // no base
    EXPECT_FALSE(sets.CreateSet("Default", kBuiltInShortcutSet, "a/b", true, error));   // not a file name
    ASSERT_TRUE(sets.MakeCurrent("Mine", kUserShortcutSet));
    EXPECT_EQ(sets.ActionFor("DefaultContext", kKeyK, kCommandModifier), 0x100u);
    EXPECT_TRUE(sets.CurrentModifiable());
    ASSERT_TRUE(sets.Add(0x200, "TextContext", kKeyK, kCommandModifier));
    ASSERT_TRUE(sets.Save(error)) << error;

    // Switching sets shows each one kept its own shortcuts: the built-in set lacks 0x200 and Empty
    // lacks 0x100.
    ASSERT_TRUE(sets.MakeCurrent("Default", kBuiltInShortcutSet));
    EXPECT_EQ(sets.ActionFor("TextContext", kKeyK, kCommandModifier), 0u);
    ASSERT_TRUE(sets.MakeCurrent("Empty", kUserShortcutSet));
    EXPECT_EQ(sets.ActionFor("DefaultContext", kKeyK, kCommandModifier), 0u);
    EXPECT_FALSE(sets.MakeCurrent("Mine", kBuiltInShortcutSet));  // the kind is part of the name

    // A second reader finds the user set's file as it was saved.
    ShortcutSets again = Make();
    again.Read();
    ASSERT_TRUE(again.MakeCurrent("Mine", kUserShortcutSet));
    EXPECT_EQ(again.ActionFor("TextContext", kKeyK, kCommandModifier), 0x200u);
    EXPECT_EQ(again.ActionFor("DefaultContext", kKeyK, kCommandModifier), 0x100u);
}

// Lookup matches the context, the key and the exact modifiers. Within one context a combination
// belongs to one action, but one action may hold several combinations. Unknown contexts and an
// empty key are refused.
TEST_F(ShortcutSetsTest, LookupIsPerContextAndACombinationHasOneHolderInAContext) {
    ShortcutSets sets = Make();
    sets.Read();
    std::string error;
    ASSERT_TRUE(sets.CreateSet("Default", kBuiltInShortcutSet, "Keys", false, error));
    ASSERT_TRUE(sets.MakeCurrent("Keys", kUserShortcutSet));
    ASSERT_TRUE(sets.Add(0x1, "DefaultContext", kKeyK, kCommandModifier));
    ASSERT_TRUE(sets.Add(0x2, "TextContext", kKeyK, kCommandModifier));
    ASSERT_TRUE(sets.Add(0x1, "DefaultContext", kFunctionKey5, kNoModifiers));
    EXPECT_FALSE(sets.Add(0x3, "DefaultContext", kKeyK, kCommandModifier));  // held by 0x1
    EXPECT_FALSE(sets.Add(0x3, "NoSuchContext", kKeyK, kShiftModifier));
    EXPECT_FALSE(sets.Add(0x3, "DefaultContext", VirtualKey(), kShiftModifier));
    EXPECT_EQ(sets.ActionFor("DefaultContext", kKeyK, kCommandModifier), 0x1u);
    EXPECT_EQ(sets.ActionFor("TextContext", kKeyK, kCommandModifier), 0x2u);
    EXPECT_EQ(sets.ActionFor("TableContext", kKeyK, kCommandModifier), 0u);
    // Adding Shift makes the lookup miss, because it compares the whole modifier set.
    EXPECT_EQ(sets.ActionFor("DefaultContext", kKeyK, kCommandModifier | kShiftModifier), 0u);
    const auto ofOne = sets.ShortcutsOf(0x1);
    ASSERT_EQ(ofOne.size(), 2u);
    EXPECT_EQ(ofOne[1]->key, kFunctionKey5);  // in the order they were assigned
    ASSERT_TRUE(sets.Remove("DefaultContext", kKeyK, kCommandModifier));
    EXPECT_EQ(sets.ShortcutsOf(0x1).size(), 1u);
    EXPECT_FALSE(sets.Remove("DefaultContext", kKeyK, kCommandModifier));
}

// Encoding then decoding keeps every shortcut's fields and order, including the all-ones action ID
// and kAllModifiers.
TEST_F(ShortcutSetsTest, SetFilesRoundTrip) {
    ShortcutSet set;
    set.name = "Round";
    set.kind = kUserShortcutSet;
    set.shortcuts = {{0x11AD1E, "DefaultContext", kKeyK, kCommandModifier | kOptionModifier},
                     {0x11AD1E, "TextContext", kNumericPad5, kNoModifiers},
                     {0xFFFFFFFF, "TableContext", VirtualKey(0xFFFF, u'+'), kShiftModifier},
                     {0x7, "DefaultContext", kVirtualPageUpKey, kAllModifiers}};
    ShortcutSet back;
    std::string error;
    ASSERT_TRUE(DecodeShortcutSet(EncodeShortcutSet(set), back, error)) << error;
    ASSERT_EQ(back.shortcuts.size(), set.shortcuts.size());
    for (size_t i = 0; i < set.shortcuts.size(); ++i) {
        EXPECT_EQ(back.shortcuts[i].action, set.shortcuts[i].action);
        EXPECT_EQ(back.shortcuts[i].context, set.shortcuts[i].context);
        EXPECT_EQ(back.shortcuts[i].key, set.shortcuts[i].key);
        EXPECT_EQ(back.shortcuts[i].modifiers, set.shortcuts[i].modifiers);
    }
}

TEST_F(ShortcutSetsTest, MalformedSetFilesAreReportedAndSkipped) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"", "line 1: empty file"},
        {"<?xml version=\"1.0\"?>\n", "line 1: not a shortcut set"},
        {"PAGEHOST-SHORTCUT-SET 2\n", "line 1: not a shortcut set"},
        {"PAGEHOST-SHORTCUT-SET 1\n0x10 DefaultContext Ctrl+K\n",
         "line 2: expected ACTION, CONTEXT and SHORTCUT"},
        {"PAGEHOST-SHORTCUT-SET 1\n0xZZ\tDefaultContext\tCtrl+K\n", "line 2: bad action ID"},
        {"PAGEHOST-SHORTCUT-SET 1\n0\tDefaultContext\tCtrl+K\n", "line 2: bad action ID"},
        {"PAGEHOST-SHORTCUT-SET 1\n0x1FFFFFFFF\tDefaultContext\tCtrl+K\n", "line 2: bad action ID"},
        {"PAGEHOST-SHORTCUT-SET 1\n# note\n0x10\tSomewhere\tCtrl+K\n", "line 3: unknown context"},
        {"PAGEHOST-SHORTCUT-SET 1\n0x10\tDefaultContext\tCtrl+Nothing\n", "line 2: bad shortcut"},
        {"PAGEHOST-SHORTCUT-SET 1\n0x10\tDefaultContext\tCtrl+K\n0x11\tDefaultContext\tctrl+k\n",
         "line 3: \"ctrl+k\" is assigned twice"},
    };
    for (const auto& c : cases) {
        ShortcutSet set;
        std::string error;
        EXPECT_FALSE(DecodeShortcutSet(c.text, set, error)) << c.text;
        // rfind from position 0 matches only at the start, so this is a prefix check.
        EXPECT_EQ(error.rfind(c.reason, 0), 0u) << error;
        EXPECT_TRUE(set.shortcuts.empty());
    }

    // When the folder is read, the broken file is skipped and reported by file name and line, and
    // the valid one is still loaded.
    Write(kUserShortcutSet, "Good.indk", "PAGEHOST-SHORTCUT-SET 1\n0x10\tDefaultContext\tCtrl+K\n");
    Write(kUserShortcutSet, "Broken.indk", "PAGEHOST-SHORTCUT-SET 1\n0x10\tDefaultContext\n");
    ShortcutSets sets = Make();
    sets.Read();
    ASSERT_EQ(sets.Sets(kUserShortcutSet).size(), 1u);
    EXPECT_EQ(sets.Sets(kUserShortcutSet)[0].name, "Good");
    ASSERT_EQ(sets.Problems().size(), 1u);
    EXPECT_NE(sets.Problems()[0].find("Broken.indk: line 2"), std::string::npos) << sets.Problems()[0];
    EXPECT_TRUE(fs::exists(fs::path(Folder(kUserShortcutSet)) / "Broken.indk"));  // left for the person
}

// Entries that cannot be read as sets, such as the helper's unreadable files, a dangling symlink
// and a bad file, are each listed in Problems with a cause, and none of them is loaded.
TEST_F(ShortcutSetsTest, UnreadableEntriesAreListedAndTheirNamesCannotBeTaken) {
    const auto files = pagehost::testing::MakeUnreadableFiles(Folder(kUserShortcutSet), "Odd",
                                                              pagehost::file::kMaxShortcutSetBytes, ".indk");
    fs::create_symlink("nowhere.indk", fs::path(Folder(kUserShortcutSet)) / "Odd-dangling.indk");
    Write(kUserShortcutSet, "Broken.indk", "not a set\n");
    ShortcutSets sets = Make();
    sets.Read();
    EXPECT_TRUE(sets.Sets(kUserShortcutSet).empty());
    // Each listed entry with a part of its reason.
    std::vector<std::pair<std::string, std::string>> expected = {
        {"Broken.indk", "line 1: not a shortcut set"}, {"Odd-dangling.indk", "No such file or directory"}};
    for (const auto& f : files) expected.emplace_back(f.path, f.reason);
    ASSERT_EQ(sets.Problems().size(), expected.size());
    for (const auto& [file, reason] : expected) {
        const auto& problems = sets.Problems();
        EXPECT_TRUE(std::any_of(problems.begin(), problems.end(),
                                [&, &file = file, &reason = reason](const std::string& problem) {
                                    return problem.find(file) != std::string::npos &&
                                           problem.find(reason) != std::string::npos;
                                }))
            << file;
    }

    // A new set never takes the name of a file that is there: it is the person's to mend.
    const std::string before = Read(fs::path(Folder(kUserShortcutSet)) / "Broken.indk");
    // Each of these names fails with the same message. The existing entries stay as they were: the
    // file's text, the FIFO and the symlink's missing target are all unchanged.
    for (const char* name : {"Broken", "Odd-fifo", "Odd-dangling"}) {
        SCOPED_TRACE(name);
        std::string error;
        EXPECT_FALSE(sets.CreateSet("Default", kBuiltInShortcutSet, name, false, error));
        EXPECT_NE(error.find("could not be read as a set"), std::string::npos) << error;
    }
    EXPECT_EQ(Read(fs::path(Folder(kUserShortcutSet)) / "Broken.indk"), before);
    EXPECT_TRUE(fs::is_fifo(fs::path(Folder(kUserShortcutSet)) / "Odd-fifo.indk"));
    EXPECT_FALSE(fs::exists(fs::path(Folder(kUserShortcutSet)) / "nowhere.indk"));

    // Nor does the fallback "Default" set replace a built-in file that could not be read.
    Write(kBuiltInShortcutSet, "Default.indk", "damaged\n");
    sets.Read();
    ASSERT_EQ(sets.Sets(kBuiltInShortcutSet).size(), 1u);
    EXPECT_EQ(Read(fs::path(Folder(kBuiltInShortcutSet)) / "Default.indk"), "damaged\n");
}

// Once the current user set is deleted, its file is gone and Current points to the first built-in
// set.
TEST_F(ShortcutSetsTest, DeletingTheCurrentUserSetFallsBackToTheFirstBuiltInSet) {
    ShortcutSets sets = Make();
    sets.Read();
    std::string error;
    ASSERT_TRUE(sets.CreateSet("Default", kBuiltInShortcutSet, "Gone", true, error));
    ASSERT_TRUE(sets.MakeCurrent("Gone", kUserShortcutSet));
    ASSERT_TRUE(sets.DeleteSet("Gone", error)) << error;
    EXPECT_FALSE(fs::exists(fs::path(Folder(kUserShortcutSet)) / "Gone.indk"));
    EXPECT_EQ(sets.Current()->name, "Default");
    EXPECT_EQ(sets.Current()->kind, kBuiltInShortcutSet);
}

}  // namespace

namespace {

// Only the high byte of the word matters. 0x01 gives one folder name, 0x02 and 0xFF give the
// other, and any other high byte, including 0x00, 0x03 and 0xFE, gives the same name as 0x01.
TEST(ShortcutSetsFolderNameTest, TheLocaleWordChoosesTheProductsFolder) {
    const struct {
        uint16 word;
        const char* folder;
    } cases[] = {
        {0x0100, "InDesign Shortcut Sets"}, {0x01FF, "InDesign Shortcut Sets"},
        {0x0200, "InCopy Shortcut Sets"},   {0x02AB, "InCopy Shortcut Sets"},
        {0xFF00, "InCopy Shortcut Sets"},   {0xFF12, "InCopy Shortcut Sets"},
        {0x0300, "InDesign Shortcut Sets"}, {0x0000, "InDesign Shortcut Sets"},
        {0xFE00, "InDesign Shortcut Sets"},
    };
    for (const auto& c : cases) EXPECT_EQ(ShortcutSetsFolderName(c.word), c.folder) << std::hex << c.word;
}

// ReadSetFile checks one file outside the managed folders. It reports why a file is refused,
// including a name without the .indk suffix, and it neither changes the file nor installs
// anything.
TEST_F(ShortcutSetsTest, CheckingAFileReadsItAsTheFolderWouldAndChangesNothing) {
    const fs::path outside = root_ / "elsewhere";
    fs::create_directories(outside);
    const struct {
        const char* file;
        const char* text;
        const char* reason;  // empty: the file is taken
    } cases[] = {
        {"Good.indk", "PAGEHOST-SHORTCUT-SET 1\n0x11AD1E\tDefaultContext\tCtrl+K\n", ""},
        {"Bad Magic.indk", "SOMETHING ELSE\n", "line 1"},
        {"Twice.indk", "PAGEHOST-SHORTCUT-SET 1\n1\tDefaultContext\tF5\n2\tDefaultContext\tF5\n", "line 3"},
        {"No Context.indk", "PAGEHOST-SHORTCUT-SET 1\n1\tNowhere\tF5\n", "line 2"},
        {"Wrong.txt", "PAGEHOST-SHORTCUT-SET 1\n", "not a valid set name"},
    };
    for (const auto& c : cases) {
        const fs::path file = outside / c.file;
        std::ofstream(file, std::ios::binary) << c.text;
        ShortcutSet set;
        std::string problem;
        const bool taken = ReadSetFile(file.string(), kUserShortcutSet, set, problem);
        // An empty reason means the file must be taken; otherwise the problem text must contain
        // that reason.
        EXPECT_EQ(taken, *c.reason == '\0') << c.file;
        if (*c.reason) {
            EXPECT_NE(problem.find(c.reason), std::string::npos) << c.file << ": " << problem;
        }
        EXPECT_EQ(Read(file), c.text) << c.file;
    }
    ShortcutSet missing;
    std::string problem;
    // A missing file is refused with a "cannot read" problem.
    EXPECT_FALSE(ReadSetFile((outside / "Gone.indk").string(), kUserShortcutSet, missing, problem));
    EXPECT_NE(problem.find("cannot read"), std::string::npos) << problem;
    // Nothing was installed anywhere.
    EXPECT_TRUE(fs::is_empty(Folder(kUserShortcutSet)));
}

}  // namespace
