#pragma once
// A running host with the graphics probe plug-in loaded, and helpers to look at recordings.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GraphicsRecording.h"
#include "HostRuntime.h"
#include "IGraphicsPort.h"
#include "IViewPort.h"
#include "InterfacePtr.h"
#include "../fixtures/graphics-probe/IGraphicsProbe.h"

class GraphicsHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        dir_ = fs::temp_directory_path() / ("pagehost-graphics-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "plugins");
        const fs::path lib =
            fs::path(PAGEHOST_TEST_PLUGINS_DIR) / "fixture_graphics_probe" / "fixture_graphics_probe.so";
        fs::create_symlink(lib, dir_ / "plugins" / lib.filename());
        host_ = std::make_unique<pagehost::HostRuntime>(
            pagehost::HostOptions{(dir_ / "plugins").string(), (dir_ / "root").string()});
        host_->Start();
        ASSERT_TRUE(host_->Messages().empty()) << host_->Messages().front();
    }
    void TearDown() override {
        host_.reset();
        std::filesystem::remove_all(dir_);
    }

    /// A recording view port and its port.
    struct Surface {
        InterfacePtr<IViewPort> viewPort;
        InterfacePtr<IGraphicsPort> port;
    };
    static Surface MakeSurface(const PMRect& bounds) {
        Surface s;
        s.viewPort.reset(pagehost::graphics::CreateRecordingViewPort(bounds));
        s.port = InterfacePtr<IGraphicsPort>(s.viewPort, UseDefaultIID());
        return s;
    }
    /// The recording as text lines.
    static std::vector<std::string> Lines(IGraphicsPort* port) {
        std::vector<std::string> lines;
        if (const auto* ops = pagehost::graphics::RecordedOps(port)) {
            for (const auto& op : *ops) lines.push_back(op.ToString());
        }
        return lines;
    }

    std::filesystem::path dir_;
    std::unique_ptr<pagehost::HostRuntime> host_;
};
