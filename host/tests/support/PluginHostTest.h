#pragma once
// A running host on a folder of its own whose plug-ins folder holds at most one test plug-in,
// so that a test sees only that plug-in and leaves nothing behind for the next one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "HostRuntime.h"

class PluginHostTest : public ::testing::Test {
protected:
    /// Makes "<temp>/pagehost-<tag>-<pid>-<test name>" afresh, whose plug-ins folder links the
    /// test plug-in `plugin` (none when empty).
    void MakeHostFolder(const std::string& tag, const std::string& plugin) {
        namespace fs = std::filesystem;
        dir_ = fs::temp_directory_path() / ("pagehost-" + tag + "-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "plugins");
        if (!plugin.empty()) {
            const fs::path lib = fs::path(PAGEHOST_TEST_PLUGINS_DIR) / plugin / (plugin + ".so");
            fs::create_symlink(lib, dir_ / "plugins" / lib.filename());
        }
    }
    /// Starts `host_` on the folder; a run after Quit() reads what the last one saved there. A
    /// host that reports a message at start is a fatal failure.
    void Start() {
        host_ = std::make_unique<pagehost::HostRuntime>(
            pagehost::HostOptions{(dir_ / "plugins").string(), (dir_ / "root").string()});
        host_->Start();
        ASSERT_TRUE(host_->Messages().empty()) << host_->Messages().front();
    }
    void Quit() {
        host_->Quit();
        host_.reset();
    }
    /// MakeHostFolder, then Start: call this last in SetUp so the test body is skipped when the
    /// host reports a message at start.
    void StartHost(const std::string& tag, const std::string& plugin) {
        MakeHostFolder(tag, plugin);
        Start();
    }
    void TearDown() override {
        host_.reset();
        std::filesystem::remove_all(dir_);
    }

    std::filesystem::path dir_;
    std::unique_ptr<pagehost::HostRuntime> host_;
};
