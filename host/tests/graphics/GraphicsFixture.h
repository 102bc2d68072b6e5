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
#include "HostFixture.h"
#include "IGraphicsPort.h"
#include "IViewPort.h"
#include "InterfacePtr.h"
#include "../fixtures/graphics-probe/IGraphicsProbe.h"

class GraphicsHostTest : public HostFixture {
protected:
    void SetUp() override { StartHost("graphics", "fixture_graphics_probe"); }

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
};
