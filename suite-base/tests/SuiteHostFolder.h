#pragma once
// A folder of its own for a test's host, whose plug-ins folder links the built Kestrin Tools
// and core plug-ins, so that a test sees exactly those two and leaves nothing behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

/// Makes "<temp>/kestrin-<tag>-<pid>-<test name>" afresh into `dir`. Answers false (and fails
/// the test) when the build did not say where its plug-ins are.
inline bool MakeSuiteHostFolder(const std::string& tag, std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    const char* built = std::getenv("PAGEHOST_PLUGINS_DIR");
    if (!built) {
        ADD_FAILURE() << "PAGEHOST_PLUGINS_DIR is not set";
        return false;
    }
    dir = fs::temp_directory_path() / ("kestrin-" + tag + "-" + std::to_string(getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir / "plugins");
    for (const char* file : {"KestrinTools.so", "QuarnelCore.so"})
        fs::create_symlink(fs::path(built) / file, dir / "plugins" / file);
    return true;
}
