// The safe reader and writer: special files refused with a message, links written through,
// nothing replaced that is not a regular, writable file, permissions kept.
#include "SafeFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "FileTestSupport.h"

namespace fs = std::filesystem;
using namespace pagehost::file;

namespace {

using SafeFileTest = pagehost::testing::TempRootTest;

TEST_F(SafeFileTest, ReadsARegularFileThroughALinkAndTellsAMissingOneApart) {
    Write(Path("doc"), std::string("a\0b", 3));
    fs::create_symlink("doc", Path("link"));
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_EQ(ReadWholeFile(Path("link"), 3, bytes, error), ReadResult::kRead) << error;
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{'a', 0, 'b'}));

    fs::create_symlink("nowhere", Path("dangling"));
    for (const char* missing : {"absent", "dangling", "doc/below"}) {
        EXPECT_EQ(ReadWholeFile(Path(missing), 100, bytes, error), ReadResult::kMissing) << missing;
        EXPECT_EQ(error.rfind("cannot read " + Path(missing) + ": ", 0), 0u) << error;
        EXPECT_TRUE(bytes.empty());
    }
}

TEST_F(SafeFileTest, RefusesEverySpecialFileWithAMessage) {
    for (const auto& file : pagehost::testing::MakeUnreadableFiles(root_, "x", 1024)) {
        SCOPED_TRACE(file.what);
        std::string text = "left over";
        std::string error;
        EXPECT_EQ(ReadWholeFile(file.path, 1024, text, error), ReadResult::kFailed);
        EXPECT_EQ(error.rfind("cannot read " + file.path + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(file.reason), std::string::npos) << error;
        EXPECT_TRUE(text.empty());
    }
}

TEST_F(SafeFileTest, WritesThroughLinksAndKeepsPermissions) {
    Write(Path("target"), "old");
    fs::permissions(Path("target"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("target", Path("first"));
    fs::create_symlink(Path("first"), Path("second"));
    std::string error;
    ASSERT_TRUE(ReplaceFileContents(Path("second"), std::string("new"), error)) << error;
    EXPECT_TRUE(fs::is_symlink(Path("second")));
    EXPECT_TRUE(fs::is_symlink(Path("first")));
    EXPECT_EQ(Read(Path("target")), "new");
    EXPECT_EQ(fs::status(Path("target")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_FALSE(fs::exists(Path("target.saving")));

    // A dangling link makes its target.
    fs::create_symlink("made", Path("dangling"));
    ASSERT_TRUE(ReplaceFileContents(Path("dangling"), std::string("x"), error)) << error;
    EXPECT_EQ(Read(Path("made")), "x");
}

TEST_F(SafeFileTest, RemovesAStaleSavingFileFirst) {
    Write(Path("doc"), "old");
    Write(Path("doc.saving"), "half of an interrupted save");
    std::string error;
    ASSERT_TRUE(ReplaceFileContents(Path("doc"), std::string("new"), error)) << error;
    EXPECT_EQ(Read(Path("doc")), "new");
    EXPECT_FALSE(fs::exists(Path("doc.saving")));
}

TEST_F(SafeFileTest, RefusesTargetsItMustNotReplace) {
    Write(Path("readonly"), "keep");
    fs::permissions(Path("readonly"), fs::perms::owner_read | fs::perms::group_read);
    fs::create_symlink("readonly", Path("link-to-readonly"));
    ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
    fs::create_directories(Path("folder"));
    fs::create_symlink("/dev/null", Path("null"));
    fs::create_symlink("loop", Path("loop"));
    fs::create_directories(Path("blocked.saving"));
    Write(Path("blocked"), "keep");
    const struct {
        const char* what;
        std::string path;
        const char* reason;
    } cases[] = {
        {"read-only file", Path("readonly"), "read-only"},
        {"link to a read-only file", Path("link-to-readonly"), "read-only"},
        {"FIFO", Path("fifo"), "FIFO"},
        {"folder", Path("folder"), "is a folder"},
        {"link to a device", Path("null"), "device"},
        {"link loop", Path("loop"), "levels of symbolic links"},
        {"folder in the temporary file's place", Path("blocked"), "in the way"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::file_type before = fs::symlink_status(c.path).type();
        std::string error;
        EXPECT_FALSE(ReplaceFileContents(c.path, std::string("new"), error));
        EXPECT_EQ(error.rfind("cannot write " + c.path + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(fs::symlink_status(c.path).type(), before);
    }
    EXPECT_EQ(Read(Path("readonly")), "keep");
    EXPECT_EQ(Read(Path("blocked")), "keep");
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    for (const char* left : {"readonly.saving", "fifo.saving", "folder.saving"})
        EXPECT_FALSE(fs::exists(Path(left)));
}

}  // namespace
