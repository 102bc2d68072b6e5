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
        pagehost::clock::SetFixedTime(kNow);
        pagehost::clock::UseRepeatableRandom(1);
    }
    void TearDown() override {
        HostFixture::TearDown();
        pagehost::clock::ClearFixedTime();
        pagehost::clock::UseSystemRandom();
        pagehost::ClearHostSetting("quarnel.server");
    }

    /// Sends the maker's downloads to `server` ("http://127.0.0.1:PORT").
    static void Serve(const std::string& server) { pagehost::SetHostSetting("quarnel.server", server); }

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
};

}  // namespace hintora_test
