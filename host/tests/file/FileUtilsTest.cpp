/*
 * Checks the file helpers against a fresh host root made for each test. The folder getters build
 * paths under that root without creating anything, and the name helpers split off the last path
 * component and its final extension. CreateFolderIfNeeded makes missing parents, and copying
 * replaces regular files or writes through links. AFile makes, tests and removes marker files.
 * Fixtures are built with Write and checked with Read and std::filesystem, so each expectation is
 * about what is on disk, not only about return values.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "AFile.h"
#include "FileTestSupport.h"
#include "FileUtils.h"

namespace fs = std::filesystem;

namespace {

using FileUtilsTest = pagehost::testing::TempRootTest;

// Path() joins the per-test root, so the expected folders are Roaming, LocalCache and Application
// below whatever root SetUp made.
TEST_F(FileUtilsTest, EveryFolderLiesUnderTheHostRoot) {
    IDFile folder;
    ASSERT_TRUE(FileUtils::GetAppRoamingDataFolder(&folder));
    EXPECT_EQ(folder.GetPath(), Path("Roaming"));
    ASSERT_TRUE(FileUtils::GetAppRoamingDataFolder(&folder, PMString("Zedovovi")));
    EXPECT_EQ(folder.GetPath(), Path("Roaming/Zedovovi"));
    // An empty subfolder name adds nothing: the result equals the bare Roaming folder, with no
    // trailing separator.
    ASSERT_TRUE(FileUtils::GetAppRoamingDataFolder(&folder, PMString("")));
    EXPECT_EQ(folder.GetPath(), Path("Roaming"));
    ASSERT_TRUE(FileUtils::GetAppLocalCachedDataFolder(&folder, PMString("Zeplo Panel")));
    EXPECT_EQ(folder.GetPath(), Path("LocalCache/Zeplo Panel"));
    ASSERT_TRUE(FileUtils::GetPresetsFolder(&folder));
    EXPECT_EQ(folder.GetPath(), Path("Application/Presets"));
    ASSERT_TRUE(FileUtils::GetAppInstallationFolder(&folder));
    EXPECT_EQ(folder.GetPath(), Path("Application"));

    // AppendPath adds one component per call onto the installation folder got above, and names
    // with spaces are kept whole.
    FileUtils::AppendPath(&folder, PMString("Plug-Ins"));
    FileUtils::AppendPath(&folder, PMString("Quarnel"));
    FileUtils::AppendPath(&folder, PMString("Velumo Template.inx"));
    EXPECT_EQ(folder.GetPath(), Path("Application/Plug-Ins/Quarnel/Velumo Template.inx"));

    // A null out-parameter makes the getter answer false instead of writing.
    EXPECT_FALSE(FileUtils::GetAppRoamingDataFolder(nullptr));
    FileUtils::AppendPath(nullptr, PMString("x"));  // must not crash
    // Asking for a folder does not create it: nothing appears under the root until asked.
    EXPECT_TRUE(fs::is_empty(root_));
}

TEST_F(FileUtilsTest, NamesOfFiles) {
    struct Case {
        const char* path;
        const char* name;
        const char* base;
    };
    // archive.v2.prefs shows that only the last dot is cut. .config shows that a leading dot is
    // not taken as an extension, so the base keeps the whole name.
    const Case cases[] = {
        {"/a/b/Set One.indk", "Set One.indk", "Set One"},
        {"/a/b/archive.v2.prefs", "archive.v2.prefs", "archive.v2"},
        {"/a/.config", ".config", ".config"},
        {"plain", "plain", "plain"},
    };
    for (const Case& c : cases) {
        // Both overloads of GetFileName, one taking an IDFile and one taking a plain path string,
        // must agree on every case.
        EXPECT_EQ(FileUtils::GetFileName(IDFile(c.path)).GetUTF8String(), c.name) << c.path;
        EXPECT_EQ(FileUtils::GetFileName(PMString(c.path)).GetUTF8String(), c.name) << c.path;
        EXPECT_EQ(FileUtils::GetBaseFileName(IDFile(c.path)).GetUTF8String(), c.base) << c.path;
    }
}

TEST_F(FileUtilsTest, CreateFolderIfNeededMakesParentsAndTheFolderOfAFile) {
    IDFile folder(Path("Roaming/Zedovovi/deep"));
    EXPECT_TRUE(FileUtils::CreateFolderIfNeeded(folder));
    EXPECT_TRUE(fs::is_directory(folder.GetPath()));
    EXPECT_TRUE(FileUtils::CreateFolderIfNeeded(folder));  // already there

    // With kTrue the path is taken as a file, so only its parent LocalCache/Hintora is made and
    // banner.png is not created.
    EXPECT_TRUE(FileUtils::CreateFolderIfNeeded(IDFile(Path("LocalCache/Hintora/banner.png")), kTrue));
    EXPECT_TRUE(fs::is_directory(Path("LocalCache/Hintora")));
    EXPECT_FALSE(fs::exists(Path("LocalCache/Hintora/banner.png")));

    Write(Path("occupied"), "x");
    // A regular file already at the path makes the call fail, instead of counting as an existing
    // folder.
    EXPECT_FALSE(FileUtils::CreateFolderIfNeeded(IDFile(Path("occupied"))));
}

TEST_F(FileUtilsTest, CopyReplacesTheDestination) {
    // The source holds an embedded zero byte, so the length 13 is passed to keep the bytes after
    // it. A copy that stopped at the zero would fail the comparison.
    Write(Path("source"), std::string("defaults\0data", 13));
    Write(Path("destination"), "an older and longer destination file");
    EXPECT_TRUE(FileUtils::CopyFileW(IDFile(Path("source")), IDFile(Path("destination"))));
    EXPECT_EQ(Read(Path("destination")), std::string("defaults\0data", 13));
    // No temporary file stays behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 2);

    // Copying a file onto itself succeeds and leaves its content whole.
    EXPECT_TRUE(FileUtils::CopyFile(IDFile(Path("source")), IDFile(Path("source"))));
    EXPECT_EQ(Read(Path("source")), std::string("defaults\0data", 13));
}

TEST_F(FileUtilsTest, FailedCopiesReportAndLeaveTheDestinationAlone) {
    Write(Path("source"), "new");
    Write(Path("destination"), "old");
    fs::create_directories(Path("folder"));

    // The four failing copies are a missing source, a folder as source, a destination in a missing
    // folder and an empty IDFile. After all four, the destination still reads old.
    EXPECT_FALSE(FileUtils::CopyFile(IDFile(Path("missing")), IDFile(Path("destination"))));
    EXPECT_FALSE(FileUtils::CopyFile(IDFile(Path("folder")), IDFile(Path("destination"))));
    EXPECT_FALSE(FileUtils::CopyFile(IDFile(Path("source")), IDFile(Path("no-such-folder/destination"))));
    EXPECT_FALSE(FileUtils::CopyFile(IDFile(), IDFile(Path("destination"))));
    EXPECT_EQ(Read(Path("destination")), "old");

    // Only a regular file is replaced; a link is written through and stays a link.
    ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
    EXPECT_FALSE(FileUtils::CopyFile(IDFile(Path("source")), IDFile(Path("fifo"))));
    EXPECT_FALSE(FileUtils::CopyFile(IDFile(Path("source")), IDFile(Path("folder"))));
    EXPECT_TRUE(fs::is_fifo(Path("fifo")));
    fs::create_symlink("destination", Path("link"));
    // Through the symlink the new bytes land in the file named destination, while link itself
    // stays a symlink.
    EXPECT_TRUE(FileUtils::CopyFile(IDFile(Path("source")), IDFile(Path("link"))));
    EXPECT_TRUE(fs::is_symlink(Path("link")));
    EXPECT_EQ(Read(Path("destination")), "new");

    if (::geteuid() != 0) {  // root writes through permission bits
        ::chmod(Path("folder").c_str(), 0500);
        // Mode 0500 removes the write bit from folder, so a file cannot be created inside it. The
        // mode is set back to 0700 so TearDown can remove the tree.
        EXPECT_FALSE(FileUtils::CopyFile(IDFile(Path("source")), IDFile(Path("folder/destination"))));
        ::chmod(Path("folder").c_str(), 0700);
    }
}

TEST_F(FileUtilsTest, AFileExistsMakeFileAndDelete) {
    adobe::afl::AFile marker(IDFile(Path("Roaming/Zedovovi/Zedovovi.export.finished")));
    EXPECT_FALSE(marker.Exists());
    std::string error;
    // MakeFile(false) does not create missing parent folders, so it fails and fills the error
    // string.
    EXPECT_FALSE(marker.MakeFile(false, &error));  // no folder yet
    EXPECT_FALSE(error.empty());
    // MakeFile(true) first makes Roaming/Zedovovi and then an empty file.
    EXPECT_TRUE(marker.MakeFile(true));
    EXPECT_TRUE(marker.Exists());
    EXPECT_EQ(Read(Path("Roaming/Zedovovi/Zedovovi.export.finished")), "");
    EXPECT_EQ(marker.GetPath().GetUTF8String(), Path("Roaming/Zedovovi/Zedovovi.export.finished"));

    Write(Path("kept"), "content");
    // On an existing file MakeFile succeeds and keeps the content instead of truncating it.
    EXPECT_TRUE(adobe::afl::AFile(IDFile(Path("kept"))).MakeFile(true));
    EXPECT_EQ(Read(Path("kept")), "content");

    EXPECT_TRUE(marker.Delete());
    EXPECT_FALSE(marker.Exists());
    // Deleting something already gone still counts as success.
    EXPECT_TRUE(marker.Delete());  // nothing there: nothing left

    // A folder with contents is never deleted.
    adobe::afl::AFile folder(IDFile(Path("Roaming")));
    // Roaming still holds the Zedovovi folder, so Delete refuses and the folder stays.
    EXPECT_FALSE(folder.Delete());
    EXPECT_TRUE(folder.Exists());
}

}  // namespace
