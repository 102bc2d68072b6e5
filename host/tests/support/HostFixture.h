#pragma once
// The one fixture for tests that run a host: a folder of the test's own holding a plug-ins
// folder (with exactly the plug-ins the test names) and a root folder, and a host started,
// restarted and quit on it. The folder goes at the end; what a run kept goes with its runtime.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "HostRuntime.h"
#include "OffTheNetwork.h"

class HostFixture : public ::testing::Test {
protected:
    /// Makes "<temp>/pagehost-<tag>-<pid>-<test name>" afresh with an empty plug-ins folder; the
    /// host makes its root folder when it starts.
    void MakeHostFolder(const std::string& tag) {
        namespace fs = std::filesystem;
        dir_ = fs::temp_directory_path() / ("pagehost-" + tag + "-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(PluginsDir());
    }
    /// MakeHostFolder, with the test-only plug-in `plugin` (none when empty) in the plug-ins
    /// folder.
    void MakeHostFolder(const std::string& tag, const std::string& plugin) {
        MakeHostFolder(tag);
        if (!plugin.empty()) AddTestPlugin(plugin);
    }
    /// Links the test-only plug-in `plugin` (built into test-plugins/<plugin>/) into the
    /// plug-ins folder.
    void AddTestPlugin(const std::string& plugin) {
        AddPluginFile(std::filesystem::path(PAGEHOST_TEST_PLUGINS_DIR) / plugin / (plugin + ".so"));
    }
    /// Links plug-ins of the build's plug-ins folder (the environment's PAGEHOST_PLUGINS_DIR)
    /// into the plug-ins folder, by file name ("KestrinTools.so").
    void AddSuitePlugins(std::initializer_list<const char*> files) {
        const char* built = std::getenv("PAGEHOST_PLUGINS_DIR");
        ASSERT_NE(built, nullptr) << "PAGEHOST_PLUGINS_DIR is not set";
        for (const char* file : files) AddPluginFile(std::filesystem::path(built) / file);
    }
    /// Links every plug-in library of `folder` into the plug-ins folder.
    void AddPluginsOf(const std::filesystem::path& folder) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() == ".so") AddPluginFile(entry.path());
        }
    }
    /// Links the plug-in library `library` into the plug-ins folder.
    void AddPluginFile(const std::filesystem::path& library) {
        std::filesystem::create_symlink(library, PluginsDir() / library.filename());
    }

    /// Makes `host_` on the folder without starting it: the run's state is there, so the test
    /// can set the run up (answers queued, host settings, a fixed clock) before Start().
    /// `uiLocaleWord` is the first word of the run's user-interface locale (negative: the
    /// default).
    void MakeHost(int32_t uiLocaleWord = -1) {
        Quit();
        host_ = std::make_unique<pagehost::HostRuntime>(
            pagehost::HostOptions{PluginsDir().string(), RootDir().string(), uiLocaleWord});
        SetUpRun();
        made_ = true;
    }
    /// Sets up each run MakeHost() makes, before it starts: the maker's server at the closed
    /// local port. A fixture that wants more for every run (a fixed clock, its own server)
    /// extends it.
    virtual void SetUpRun() { pagehost::testing::KeepOffTheNetwork(); }
    /// Starts the host MakeHost() made, or a new one on the folder (with `uiLocaleWord`, see
    /// MakeHost); a run after Quit() reads what the last one saved there. A host that reports a
    /// message at start, or did not load every plug-in of the folder, is a fatal failure.
    void Start(int32_t uiLocaleWord = -1) {
        if (!made_) MakeHost(uiLocaleWord);
        made_ = false;
        host_->Start();
        ASSERT_TRUE(host_->Messages().empty()) << host_->Messages().front();
        for (const auto& info : host_->Plugins())
            ASSERT_EQ(info.state, pagehost::PluginState::Loaded) << info.file << ": " << info.reason;
    }
    /// Quits the host and lets its run go, with all the state it kept.
    void Quit() {
        if (host_) host_->Quit();
        host_.reset();
        made_ = false;
    }
    /// Quits and starts again on the same folder.
    void Restart() {
        Quit();
        Start();
    }
    /// MakeHostFolder, then Start: call this last in SetUp so the test body is skipped when the
    /// host reports a message at start.
    void StartHost(const std::string& tag, const std::string& plugin = std::string()) {
        MakeHostFolder(tag, plugin);
        Start();
    }
    void TearDown() override {
        Quit();
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }

    std::filesystem::path PluginsDir() const { return dir_ / "plugins"; }
    std::filesystem::path RootDir() const { return dir_ / "root"; }

    std::filesystem::path dir_;
    std::unique_ptr<pagehost::HostRuntime> host_;
    bool made_ = false;  // host_ is made and not started yet
};
