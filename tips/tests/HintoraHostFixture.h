#pragma once
// A running host with Hintora and the core plug-in on a folder of its own. Downloads go to a
// closed local port unless a test serves them, so nothing reaches the network.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "DataInterfaces.h"
#include "HintoraID.h"
#include "HostClock.h"
#include "HostFixture.h"
#include "HostSettings.h"
#include "IHintoraBannerManager.h"
#include "IHintoraLinkManager.h"
#include "IHintoraTipManager.h"
#include "ISession.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "TestHttpServer.h"

namespace hintora_test {

class HintoraHostTest : public HostFixture {
protected:
    static constexpr int64 kNow = 1700000000;

    void SetUp() override {
        MakeHostFolder("hintora");
        AddSuitePlugins({"Hintora.so", "QuarnelCore.so"});
        Serve("http://127.0.0.1:" + std::to_string(quarnel_test::TestHttpServer::UnusedPort()));
    }
    // Every run of the test: the clock at `now_`, repeatable random numbers, `server_`.
    void SetUpRun() override {
        HostFixture::SetUpRun();
        pagehost::clock::SetFixedTime(now_);
        pagehost::clock::UseRepeatableRandom(1);
        pagehost::SetHostSetting("quarnel.server", server_);
    }

    /// Sends the maker's downloads to `server` ("http://127.0.0.1:PORT"), in this run (if one
    /// is made) and the later ones.
    void Serve(const std::string& server) {
        server_ = server;
        if (host_) pagehost::SetHostSetting("quarnel.server", server);
    }
    /// Fixes the clock at `now` for the runs started from here on.
    void SetNow(int64 now) { now_ = now; }

    InterfacePtr<IWorkspace> Workspace() const {
        ISession* session = host_ ? host_->Session() : nullptr;
        return InterfacePtr<IWorkspace>(session ? session->QueryWorkSpace() : nullptr);
    }
    InterfacePtr<IHintoraTipManager> Tips() const { return {Workspace().get(), UseDefaultIID()}; }
    InterfacePtr<IHintoraLinkManager> Links() const { return {Workspace().get(), UseDefaultIID()}; }
    InterfacePtr<IHintoraBannerManager> Banners() const { return {Workspace().get(), UseDefaultIID()}; }
    InterfacePtr<IBoolData> ShowOnStartup() const { return {Workspace().get(), IID_IHINTORASHOWONSTARTUP}; }
    InterfacePtr<IIntData> UpdateTime() const { return {Workspace().get(), IID_IHINTORAUPDATETIME}; }

    /// The cached picture `name`, or the empty path.
    std::filesystem::path CachedPicture(const std::string& name) const {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(RootDir())) {
            if (entry.path().filename() == name && entry.path().parent_path().filename() == "Hintora")
                return entry.path();
        }
        return {};
    }

    std::string server_;
    int64 now_ = kNow;
};

}  // namespace hintora_test
