// The preferences archive, written and read in a host root of its own without a running host.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "HostFolders.h"
#include "ZedovoviArchive.h"

namespace zedovovi_test {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using Outcome = ZedovoviArchive::Outcome;

constexpr ZedovoviSectionValues kNone{0, 0, 0, 0, 0, 0, 0, 0};

// Sections are counted from 1: Only({1, 6}) sets indices 0 and 5 to 1.
ZedovoviSectionValues Only(std::initializer_list<int> sections) {
    ZedovoviSectionValues values = kNone;
    for (const int s : sections) values[s - 1] = 1;
    return values;
}

// Builds archive bytes as the format lays them out (little-endian), for damaged archives and
// records that no export makes.
class ArchiveBytes {
public:
    // Least significant byte first: Int(258) appends 02 01 00 00.
    ArchiveBytes& Int(int32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes_.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        return *this;
    }
    // Two bytes for each flag, the value and then 0.
    ArchiveBytes& Bool(bool v) {
        bytes_.push_back(v ? 1 : 0);
        bytes_.push_back(0);
        return *this;
    }
    ArchiveBytes& Header(std::initializer_list<int> sections) {
        Int(0x01FE23DC).Int(0x00010000);
        for (int s = 1; s <= 8; ++s) Bool(std::find(sections.begin(), sections.end(), s) != sections.end());
        return *this;
    }
    // A count of UTF-16 units, then each character as a low byte followed by a zero high byte:
    // "a.xml" becomes Int(5) plus 10 bytes.
    ArchiveBytes& Name(const std::string& ascii) {
        Int(static_cast<int32_t>(ascii.size()));
        for (const char c : ascii) {
            bytes_.push_back(static_cast<uint8_t>(c));
            bytes_.push_back(0);
        }
        return *this;
    }
    // Writes raw UTF-16 units, so nul characters and unpaired surrogates can be put into a name.
    ArchiveBytes& Name(const std::u16string& units) {
        Int(static_cast<int32_t>(units.size()));
        for (const char16_t u : units) {
            bytes_.push_back(static_cast<uint8_t>(u & 0xFF));
            bytes_.push_back(static_cast<uint8_t>(u >> 8));
        }
        return *this;
    }
    // A size, then the bytes exactly as given; an empty string makes the empty record of a missing
    // file.
    ArchiveBytes& File(const std::string& data) {
        Int(static_cast<int32_t>(data.size()));
        bytes_.insert(bytes_.end(), data.begin(), data.end());
        return *this;
    }
    ArchiveBytes& Raw(const Bytes& raw) {
        bytes_.insert(bytes_.end(), raw.begin(), raw.end());
        return *this;
    }
    const Bytes& Get() const { return bytes_; }

private:
    Bytes bytes_;
};

class ZedovoviArchiveTest : public ::testing::Test {
protected:
    // The root is named after the process ID and the test, so separate runs and tests never share
    // files. It is removed first in case an earlier run left it behind.
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("zedovovi-archive-" + std::to_string(getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(Roaming() / "Zedovovi");
        // From here on the host's folders resolve under this root; TearDown resets it before
        // deleting the files.
        pagehost::file::SetHostRoot(root_.string());
    }
    void TearDown() override {
        pagehost::file::ResetHostRoot();
        fs::remove_all(root_);
    }

    fs::path Roaming() const { return root_ / "Roaming"; }
    // Kept outside Roaming, so Tree never lists the archive.
    IDFile Archive() const { return IDFile((root_ / "backup.prefs").string()); }

    static void Write(const fs::path& file, const std::string& data) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << data;
    }
    static void Write(const fs::path& file, const Bytes& data) {
        Write(file, std::string(data.begin(), data.end()));
    }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Every file under the root but the archive, with its content.
    std::map<std::string, std::string> Tree() const {
        std::map<std::string, std::string> tree;
        for (const auto& entry : fs::recursive_directory_iterator(Roaming()))
            if (entry.is_regular_file())
                tree[entry.path().lexically_relative(root_).string()] = Read(entry.path());
        return tree;
    }

    fs::path root_;
};

TEST_F(ZedovoviArchiveTest, ExportWritesTheHeaderFlagsAndTheChosenSectionsRecords) {
    Write(Roaming() / "Workspaces" / "b.xml", "BB");
    Write(Roaming() / "Workspaces" / "a.xml", "A");
    // The empty sub-folder is what shows that sub-folders get no record in the expected bytes.
    fs::create_directories(Roaming() / "Workspaces" / "sub");  // sub-folders are left out
    Write(Roaming() / "Color Settings", "colour");             // not chosen

    ASSERT_EQ(ZedovoviArchive::ExportArchive(Archive(), Only({5})), Outcome::kDone);

    // The record holds 2 entries, in name order: a.xml comes before b.xml even though b.xml was
    // written first.
    const Bytes expected =
        ArchiveBytes().Header({5}).Int(2).Name("a.xml").File("A").Name("b.xml").File("BB").Get();
    const std::string actual = Read(Archive().GetPath());
    EXPECT_EQ(Bytes(actual.begin(), actual.end()), expected);
    // A successful export leaves no side file with this suffix next to the archive.
    EXPECT_FALSE(fs::exists(Archive().GetPath() + ".zedovovi-new"));
}

TEST_F(ZedovoviArchiveTest, MissingFilesAndFoldersExportAsEmptyRecords) {
    // Section 1 has no "PlugInConfig.txt", section 6 no folder.
    Write(Roaming() / "InDesign Defaults", "defaults");
    ASSERT_EQ(ZedovoviArchive::ExportArchive(Archive(), Only({1, 6})), Outcome::kDone);
    // Section 1 holds two single files: the defaults with its bytes, then an empty record for the
    // missing config. Section 6 holds a folder with 0 entries.
    const Bytes expected = ArchiveBytes().Header({1, 6}).File("defaults").File("").Int(0).Get();
    const std::string actual = Read(Archive().GetPath());
    EXPECT_EQ(Bytes(actual.begin(), actual.end()), expected);

    // An empty single-file record leaves its target as it is.
    Write(Roaming() / "InDesign Defaults", "newer");
    Write(Roaming() / "PlugInConfig.txt", "config");
    // The defaults go back to their exported content, but the config keeps "config", because an
    // empty record does not touch its target.
    EXPECT_EQ(ZedovoviArchive::ImportArchive(Archive(), Only({1, 6})), Outcome::kDone);
    EXPECT_EQ(Read(Roaming() / "InDesign Defaults"), "defaults");
    EXPECT_EQ(Read(Roaming() / "PlugInConfig.txt"), "config");
    // A folder record with 0 entries does not create the folder.
    EXPECT_FALSE(fs::exists(Roaming() / "Glyph Sets"));
}

TEST_F(ZedovoviArchiveTest, ImportRestoresOnlyTheChosenSectionsAndReadsPastTheOthers) {
    Write(Roaming() / "InDesign Defaults", "old defaults");
    Write(Roaming() / "PlugInConfig.txt", "old config");
    Write(Roaming() / "Autocorrect" / "en.xml", "english");
    Write(Roaming() / "Autocorrect" / "de.xml", "deutsch");
    Write(Roaming() / "InDesign Shortcut Sets" / "mine.indk", "keys");
    ASSERT_EQ(ZedovoviArchive::ExportArchive(Archive(), Only({1, 3, 7})), Outcome::kDone);

    // A fresh root: only the Autocorrect folder (made afresh) receives its entries.
    fs::remove_all(Roaming());
    fs::create_directories(Roaming() / "Zedovovi");
    // Only section 3 is chosen: the records of sections 1 and 7 are read past, and their targets
    // are not recreated.
    ASSERT_EQ(ZedovoviArchive::ImportArchive(Archive(), Only({3})), Outcome::kDone);
    const std::map<std::string, std::string> expected = {
        {"Roaming/Autocorrect/de.xml", "deutsch"},
        {"Roaming/Autocorrect/en.xml", "english"},
    };
    // Only the two Autocorrect files exist afterwards; the Zedovovi folder made above stays empty.
    EXPECT_EQ(Tree(), expected);
}

TEST_F(ZedovoviArchiveTest, RecentDocumentsImportLeavesTheMarkerOnlyWhenWritten) {
    Write(Roaming() / "Zedovovi" / "Zedovovi.mru", "saved list");
    ASSERT_EQ(ZedovoviArchive::ExportArchive(Archive(), Only({2})), Outcome::kDone);
    fs::remove(Roaming() / "Zedovovi" / "Zedovovi.mru");

    ASSERT_EQ(ZedovoviArchive::ImportArchive(Archive(), Only({2})), Outcome::kDone);
    EXPECT_EQ(Read(Roaming() / "Zedovovi" / "Zedovovi.mru"), "saved list");
    // Writing the list also leaves the marker next to it.
    EXPECT_TRUE(fs::exists(Roaming() / "Zedovovi" / "Zedovovi.mru.import"));

    // Chosen, but the list was missing at export: nothing written, no marker.
    fs::remove(Roaming() / "Zedovovi" / "Zedovovi.mru.import");
    // A hand-built archive whose section 2 record is empty, as when the list was missing at
    // export.
    Write(Archive().GetPath(), ArchiveBytes().Header({2}).File("").Get());
    ASSERT_EQ(ZedovoviArchive::ImportArchive(Archive(), Only({2})), Outcome::kDone);
    EXPECT_FALSE(fs::exists(Roaming() / "Zedovovi" / "Zedovovi.mru.import"));
}

TEST_F(ZedovoviArchiveTest, RecordsOverTheLimitAreReadPastAndTheImportGoesOn) {
    // A record exactly at the limit is written; one byte more is read past.
    const std::string limit(ZedovoviArchive::kMaxRecordSize, 'x');
    const std::string over(ZedovoviArchive::kMaxRecordSize + 1, 'y');
    Write(Archive().GetPath(), ArchiveBytes()
                                   .Header({5})
                                   .Int(3)
                                   .Name("limit")
                                   .File(limit)
                                   .Name("over")
                                   .File(over)
                                   .Name("after")
                                   .File("z")
                                   .Get());
    std::vector<ZedovoviArchive::Skipped> skipped;
    // A record that is read past makes the outcome kPartly, and an entry is added to the list
    // passed in.
    EXPECT_EQ(ZedovoviArchive::ImportArchive(Archive(), Only({5}), &skipped), Outcome::kPartly);
    ASSERT_EQ(skipped.size(), 1u);
    EXPECT_EQ(skipped[0].Describe(), "Workspaces, \"over\": it is larger than 19,999,999 bytes");
    EXPECT_EQ(fs::file_size(Roaming() / "Workspaces" / "limit"), limit.size());
    EXPECT_FALSE(fs::exists(Roaming() / "Workspaces" / "over"));
    // The entry after the oversized one is still restored, so reading resumed right after its
    // bytes.
    EXPECT_EQ(Read(Roaming() / "Workspaces" / "after"), "z");
}

TEST_F(ZedovoviArchiveTest, EntriesThatAreNoPlainFileNameAreReadPastAndListed) {
    struct Case {
        std::u16string name;
        const char* shown;  // as the list of entries left out shows it
    };
    // 256 characters is one more than the longest name this test expects to be accepted.
    const std::string tooLong(256, 'n');
    const Case cases[] = {
        {u"", "\"\""},
        {u".", "\".\""},
        {u"..", "\"..\""},
        {u"../escape", "\"../escape\""},
        {u"a/b", "\"a/b\""},
        {u"a\\b", "\"a\\\\b\""},
        {u"c:x", "\"c:x\""},
        {std::u16string(u"nul\0x", 5), "\"nul\\x00x\""},
        {u"line\nbreak", "\"line\\nbreak\""},
        {u"del\x7F", "\"del\\x7F\""},
        {u"\x202Egnp.exe", "\"\xEF\xBF\xBDgnp.exe\""},
        {u"iso\x2066late", "\"iso\xEF\xBF\xBDlate\""},
        {u" ", "\" \""},
        {u"\x3000\xA0", "\"\xE3\x80\x80\xEF\xBF\xBD\""},
        {u"menus\x200B.mnu", "\"menus\xEF\xBF\xBD.mnu\""},
        {u"\xFEFFmenus.mnu", "\"\xEF\xBF\xBDmenus.mnu\""},
        {u"my\xA0menus.mnu", "\"my\xEF\xBF\xBDmenus.mnu\""},
        {u"my\x202Fmenus.mnu", "\"my\xEF\xBF\xBDmenus.mnu\""},
        {u"rtl\x200Fmark", "\"rtl\xEF\xBF\xBDmark\""},
        {u"joined\x2060", "\"joined\xEF\xBF\xBD\""},
        {u"menus.mnu ", "\"menus.mnu \""},
        {u"menus.mnu\x3000", "\"menus.mnu\xE3\x80\x80\""},
        {u"high\xD800", "\"high\xEF\xBF\xBD\""},
        {u"\xDC00\xD800", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    ArchiveBytes archive;
    // The count covers the cases plus three more entries: "menus.mnu", the long name and the last
    // one.
    archive.Header({8}).Int(static_cast<int32_t>(std::size(cases)) + 3);
    archive.Name("menus.mnu").File("good");
    for (const Case& c : cases) archive.Name(c.name).File("bad");
    archive.Name(tooLong).File("long");
    // Whole pairs and plain names beyond ASCII are file names like any other.
    archive.Name(u"\xD83D\xDE00 \x00E9t\x00E9.mnu").File("smile");
    Write(Archive().GetPath(), archive.Get());

    std::vector<ZedovoviArchive::Skipped> skipped;
    EXPECT_EQ(ZedovoviArchive::ImportArchive(Archive(), Only({8}), &skipped), Outcome::kPartly);
    const std::map<std::string, std::string> expected = {
        {"Roaming/Menu Sets/menus.mnu", "good"},
        {"Roaming/Menu Sets/\xF0\x9F\x98\x80 \xC3\xA9t\xC3\xA9.mnu", "smile"}};
    EXPECT_EQ(Tree(), expected);
    std::vector<std::string> lines;
    for (const ZedovoviArchive::Skipped& entry : skipped) lines.push_back(entry.Describe());
    std::vector<std::string> wanted;
    for (const Case& c : cases)
        wanted.push_back(std::string("Menu Sets, ") + c.shown + ": its name is not a plain file name");
    wanted.push_back("Menu Sets, \"" + tooLong + "\": its name is longer than the file system allows");
    EXPECT_EQ(lines, wanted);
}

TEST_F(ZedovoviArchiveTest, DamagedArchivesWriteNothing) {
    // Sections 4 and 5 are marked; section 4 holds one file record and section 5 a folder with one
    // entry.
    const Bytes sound = ArchiveBytes().Header({4, 5}).File("colour").Int(1).Name("w").File("ws").Get();
    struct Case {
        const char* what;
        Bytes bytes;
    };
    const std::vector<Case> cases = {
        {"empty", {}},
        {"header cut short", Bytes(sound.begin(), sound.begin() + 12)},
        {"wrong magic",
         ArchiveBytes().Int(0x01FE23DD).Int(0x00010000).Raw(Bytes(sound.begin() + 8, sound.end())).Get()},
        {"wrong version",
         ArchiveBytes().Int(0x01FE23DC).Int(0x00020000).Raw(Bytes(sound.begin() + 8, sound.end())).Get()},
        {"negative count", ArchiveBytes().Header({4, 5}).File("colour").Int(-1).Get()},
        {"negative size", ArchiveBytes().Header({4, 5}).Int(-5).Raw({'c', 'o', 'l', 'o', 'u'}).Int(0).Get()},
        {"size past the end", ArchiveBytes().Header({4, 5}).File("colour").Int(1).Name("w").Int(100).Get()},
        {"name cut short", ArchiveBytes().Header({4, 5}).File("colour").Int(1).Int(10).Get()},
        {"bytes after the last section", ArchiveBytes().Raw(sound).Int(0).Get()},
        {"a flagged section missing",
         ArchiveBytes().Header({4, 5, 6}).Raw(Bytes(sound.begin() + 26, sound.end())).Get()},
    };
    Write(Roaming() / "Color Settings", "mine");
    for (const Case& c : cases) {
        Write(Archive().GetPath(), c.bytes);
        // Both calls must fail, and nothing on disk may change, so each archive is read whole
        // before anything is written.
        EXPECT_EQ(ZedovoviArchive::ImportArchive(Archive(), Only({4, 5})), Outcome::kFailed) << c.what;
        ZedovoviArchive::Flags flags{};
        EXPECT_EQ(ZedovoviArchive::CheckArchive(Archive(), flags), Outcome::kFailed) << c.what;
        EXPECT_EQ(Read(Roaming() / "Color Settings"), "mine") << c.what;
        EXPECT_FALSE(fs::exists(Roaming() / "Workspaces")) << c.what;
    }
    // The sound one, for contrast.
    Write(Archive().GetPath(), sound);
    ZedovoviArchive::Flags flags{};
    EXPECT_EQ(ZedovoviArchive::CheckArchive(Archive(), flags), Outcome::kDone);
    // The flags mirror the header: only sections 4 and 5 are marked.
    EXPECT_EQ(flags, (ZedovoviArchive::Flags{false, false, false, true, true, false, false, false}));
    EXPECT_EQ(ZedovoviArchive::ImportArchive(Archive(), Only({4, 5})), Outcome::kDone);
    EXPECT_EQ(Read(Roaming() / "Color Settings"), "colour");
}

TEST_F(ZedovoviArchiveTest, AFileThatCannotBeWrittenIsListedAndTheOthersAreRestored) {
    Write(Archive().GetPath(),
          ArchiveBytes().Header({4, 5}).File("colour").Int(1).Name("w.xml").File("ws").Get());
    // A folder in the place of the Color Settings file makes that one write fail.
    fs::create_directories(Roaming() / "Color Settings" / "in the way");
    std::vector<ZedovoviArchive::Skipped> skipped;
    EXPECT_EQ(ZedovoviArchive::ImportArchive(Archive(), Only({4, 5}), &skipped), Outcome::kPartly);
    ASSERT_EQ(skipped.size(), 1u);
    // A single-file section is described by the section's name alone, with no entry name.
    EXPECT_EQ(skipped[0].Describe(), "Color Settings: the file could not be written");
    EXPECT_TRUE(fs::is_directory(Roaming() / "Color Settings"));
    EXPECT_EQ(Read(Roaming() / "Workspaces" / "w.xml"), "ws");
    // The write that failed leaves neither the intended file nor a side file behind.
    EXPECT_FALSE(fs::exists(Roaming() / "Color Settings.zedovovi-new"));
}

TEST_F(ZedovoviArchiveTest, AnArchiveThatCannotBeMadeOrOpenedIsReportedSoAndAnOlderOneStays) {
    const IDFile nowhere((root_ / "no such folder" / "x.prefs").string());
    // A missing parent folder makes both directions answer kNotOpened.
    EXPECT_EQ(ZedovoviArchive::ExportArchive(nowhere, Only({1})), Outcome::kNotOpened);
    EXPECT_EQ(ZedovoviArchive::ImportArchive(nowhere, Only({1})), Outcome::kNotOpened);

    // Writing replaces an older, longer archive only as a whole.
    Write(Archive().GetPath(), std::string(1000, 'o'));
    ASSERT_EQ(ZedovoviArchive::ExportArchive(Archive(), kNone), Outcome::kDone);
    // Exactly 24 bytes: nothing from the older 1000-byte file survives past the new header.
    EXPECT_EQ(fs::file_size(Archive().GetPath()), 8u + 16u);
}

}  // namespace
}  // namespace zedovovi_test
