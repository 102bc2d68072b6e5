// The safe reader and writer: special files refused with a message, links written through,
// nothing replaced that is not a regular, writable file, permissions kept.
#include "SafeFile.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "FileTestSupport.h"

namespace fs = std::filesystem;
using namespace pagehost::file;

namespace {

using SafeFileTest = pagehost::testing::TempRootTest;

// The cap of 3 equals the file's size, so a file exactly at the cap is read. The embedded zero
// byte shows that the read is byte-exact through the link.
TEST_F(SafeFileTest, ReadsARegularFileThroughALinkAndTellsAMissingOneApart) {
    Write(Path("doc"), std::string("a\0b", 3));
    fs::create_symlink("doc", Path("link"));
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_EQ(ReadWholeFile(Path("link"), 3, bytes, error), ReadResult::kRead) << error;
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{'a', 0, 'b'}));

    fs::create_symlink("nowhere", Path("dangling"));
    // An absent name, a link to nothing and a path below a regular file all count as missing
    // rather than failed. Even so, the error carries the cannot read prefix and bytes is cleared.
    for (const char* missing : {"absent", "dangling", "doc/below"}) {
        EXPECT_EQ(ReadWholeFile(Path(missing), 100, bytes, error), ReadResult::kMissing) << missing;
        // rfind from position 0 can only match at the start, so this checks that the message
        // begins with the prefix.
        EXPECT_EQ(error.rfind("cannot read " + Path(missing) + ": ", 0), 0u) << error;
        EXPECT_TRUE(bytes.empty());
    }
}

TEST_F(SafeFileTest, RefusesEverySpecialFileWithAMessage) {
    // The cap 1024 matches the one passed to ReadWholeFile, so the sparse file of 1025 bytes is
    // just over it. The permission case is only among the files when the user is not root.
    for (const auto& file : pagehost::testing::MakeUnreadableFiles(root_, "x", 1024)) {
        SCOPED_TRACE(file.what);
        // The output starts out non-empty, here a std::string instead of the byte vector, so the
        // last check shows that a refused read clears it.
        std::string text = "left over";
        std::string error;
        EXPECT_EQ(ReadWholeFile(file.path, 1024, text, error), ReadResult::kFailed);
        EXPECT_EQ(error.rfind("cannot read " + file.path + ": ", 0), 0u) << error;
        // Each reason is a fragment searched for anywhere in the message, such as FIFO or
        // Input/output error.
        EXPECT_NE(error.find(file.reason), std::string::npos) << error;
        EXPECT_TRUE(text.empty());
    }
}

TEST_F(SafeFileTest, WritesThroughLinksAndKeepsPermissions) {
    Write(Path("target"), "old");
    // Mode 0640 differs from a usual new-file mode, so the check below can tell whether the mode
    // survives the replace.
    fs::permissions(Path("target"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("target", Path("first"));
    // second points at first by an absolute path, and first points at target by a relative one, so
    // the write must follow two links of both kinds.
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
    // Writing through a link to nowhere creates the file made, named relative to the link's
    // folder.
    ASSERT_TRUE(ReplaceFileContents(Path("dangling"), std::string("x"), error)) << error;
    EXPECT_EQ(Read(Path("made")), "x");
}

TEST_F(SafeFileTest, RemovesStaleSavingFilesButNotOneAWriterHolds) {
    Write(Path("doc"), "old");
    // Two stale temporaries must go. A held one, a name with a further dotted suffix and a folder
    // with a matching name must all stay.
    Write(Path("doc.saving"), "half of an interrupted save");
    Write(Path("doc.saving-k3x9a0"), "half of another");
    Write(Path("doc.saving-held"), "being written");
    Write(Path("doc.saving-notes.txt"), "not a temporary file");
    fs::create_directories(Path("doc.saving-dir"));
    const int held = ::open(Path("doc.saving-held").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    // An exclusive flock held by this process marks doc.saving-held as in use. It is released only
    // after the replace returns.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    std::string error;
    ASSERT_TRUE(ReplaceFileContents(Path("doc"), std::string("new"), error)) << error;
    ::close(held);
    EXPECT_EQ(Read(Path("doc")), "new");
    EXPECT_FALSE(fs::exists(Path("doc.saving")));
    EXPECT_FALSE(fs::exists(Path("doc.saving-k3x9a0")));
    for (const char* kept : {"doc.saving-held", "doc.saving-notes.txt", "doc.saving-dir"})
        EXPECT_TRUE(fs::exists(Path(kept))) << kept;
}

// Two processes save one file over and over while one of them reads it between its saves: every
// save succeeds, the file is always one whole version, and no temporary file is left.
TEST_F(SafeFileTest, TwoProcessesSavingOneFileNeverTearIt) {
    const std::string path = Path("shared");
    // The two contents differ in length and in byte, so any mix or any cut-off copy fails the
    // whole-version check.
    const std::string mine(200000, 'a'), theirs(150000, 'b');
    Write(path, mine);
    constexpr int kSaves = 60;
    // After the fork the child saves theirs while the parent saves mine and reads between its
    // saves.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int failed = 0;
        for (int i = 0; i < kSaves; ++i) {
            std::string error;
            // The child does not use gtest expectations. It counts failures and reports them
            // through its exit status, which waitpid reads below.
            if (!ReplaceFileContents(path, theirs, error)) ++failed;
        }
        ::_exit(failed == 0 ? 0 : 1);
    }
    for (int i = 0; i < kSaves; ++i) {
        std::string error;
        EXPECT_TRUE(ReplaceFileContents(path, mine, error)) << error;
        const std::string now = Read(path);
        // The child may save between the parent's save and its read, so either version is right;
        // only a mix is wrong.
        EXPECT_TRUE(now == mine || now == theirs) << "a torn file of " << now.size() << " bytes";
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other writer's saves failed";
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(root_)) left.push_back(entry.path().filename().string());
    // Once both processes have finished, only shared may remain in the root, so neither writer
    // left a temporary.
    EXPECT_EQ(left, std::vector<std::string>{"shared"});
}

TEST_F(SafeFileTest, RefusesTargetsItMustNotReplace) {
    Write(Path("readonly"), "keep");
    // Mode 0440 gives the owner no write bit, so the file is read-only both directly and through
    // link-to-readonly.
    fs::permissions(Path("readonly"), fs::perms::owner_read | fs::perms::group_read);
    fs::create_symlink("readonly", Path("link-to-readonly"));
    ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
    fs::create_directories(Path("folder"));
    fs::create_symlink("/dev/null", Path("null"));
    // loop points to itself, so resolving it gives the too-many-levels error.
    fs::create_symlink("loop", Path("loop"));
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // symlink_status reads the entry itself rather than its target, so comparing before and
        // after shows that no link or special file was replaced.
        const fs::file_type before = fs::symlink_status(c.path).type();
        std::string error;
        EXPECT_FALSE(ReplaceFileContents(c.path, std::string("new"), error));
        EXPECT_EQ(error.rfind("cannot write " + c.path + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(fs::symlink_status(c.path).type(), before);
    }
    EXPECT_EQ(Read(Path("readonly")), "keep");
    // /dev/null is still a character device, so following the null link did not replace it.
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    // No .saving temporary is left beside any refused target.
    for (const char* left : {"readonly.saving", "fifo.saving", "folder.saving"})
        EXPECT_FALSE(fs::exists(Path(left)));
}

}  // namespace
