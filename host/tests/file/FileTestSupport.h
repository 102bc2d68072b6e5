#pragma once
// A fresh host root folder per test, removed at its end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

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

}  // namespace pagehost::testing
