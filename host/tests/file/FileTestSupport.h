#pragma once
// A fresh host root folder per test, removed at its end; the files no reader may take.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "HostFolders.h"

namespace pagehost::testing {

class TempRootTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "pagehost-outside-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        pagehost::file::SetHostRoot(root_);
    }
    void TearDown() override {
        pagehost::file::ResetHostRoot();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    std::string Path(const std::string& relative) const { return root_ + "/" + relative; }

    static void Write(const std::string& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::string root_;
};

/// A path no reader may take whole, and what its message must say.
struct UnreadableFile {
    std::string what;
    std::string path;
    std::string reason;  // part of the "cannot read PATH: REASON" message
};

/// Makes in `folder` (named NAME-what`extension`) a folder, a FIFO, a link to /dev/zero, a file whose
/// read fails (a link to this process's memory file), a link loop, a file this user may not
/// read (unless the user is root, who may) and a sparse file one byte above `maxBytes`.
inline std::vector<UnreadableFile> MakeUnreadableFiles(const std::string& folder, const std::string& name,
                                                       std::uint64_t maxBytes,
                                                       const std::string& extension = "") {
    namespace fs = std::filesystem;
    const auto at = [&](const char* what) { return folder + "/" + name + "-" + what + extension; };
    std::vector<UnreadableFile> files = {
        {"folder", at("folder"), "is a folder"},
        {"fifo", at("fifo"), "FIFO"},
        {"link to /dev/zero", at("zero"), "device"},
        {"read fails", at("mem"), "Input/output error"},
        {"link loop", at("loop"), "many levels of symbolic links"},
        {"over the cap", at("big"), "larger than the limit"},
    };
    fs::create_directories(files[0].path);
    EXPECT_EQ(::mkfifo(files[1].path.c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", files[2].path);
    fs::create_symlink("/proc/self/mem", files[3].path);
    fs::create_symlink(files[4].path, files[4].path);
    std::ofstream(files[5].path).close();
    fs::resize_file(files[5].path, maxBytes + 1);
    if (::geteuid() != 0) {
        files.push_back({"no permission", at("closed"), "Permission denied"});
        std::ofstream(files.back().path) << "secret";
        fs::permissions(files.back().path, fs::perms::none);
    }
    return files;
}

}  // namespace pagehost::testing
