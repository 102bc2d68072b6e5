// The icon view draws the picture of the plug-in it was made for, dimmed while disabled, and
// draws nothing (its graphics state balanced) while the picture cannot be loaded.
#include <gtest/gtest.h>

#include <string>

#include "CreateObject.h"
#include "GraphicsRecording.h"
#include "HostFixture.h"
#include "IGraphicsPort.h"
#include "IViewPort.h"
#include "InterfacePtr.h"
#include "RanvikPNGIconControlView.h"

namespace {

// The host keeps the swatches plug-in's colour-mode icons (266, ...) with its own resources.
constexpr uint32 kPicturesPlugin = 0x16401;
using IconView = PNGIconControlViewOf<kPicturesPlugin>;

class RanvikIconViewTest : public HostFixture {
protected:
    void SetUp() override { StartHost("icon-view"); }

    // What one draw of `view` records.
    static std::string DrawOnce(IconView& view) {
        InterfacePtr<IViewPort> viewPort(pagehost::graphics::CreateRecordingViewPort(PMRect(0, 0, 200, 200)));
        InterfacePtr<IGraphicsPort> port(viewPort, UseDefaultIID());
        view.Draw(viewPort.get());
        std::string out;
        for (const pagehost::graphics::GraphicsOp& op : *pagehost::graphics::RecordedOps(port.get())) {
            if (op.kind == pagehost::graphics::GraphicsOp::kBeginView ||
                op.kind == pagehost::graphics::GraphicsOp::kEndView)
                continue;
            out += op.ToString() + "\n";
        }
        return out;
    }
};

TEST_F(RanvikIconViewTest, DrawsItsPluginsPictureDimmedWhileDisabledAndNothingWithoutOne) {
    InterfacePtr<IPMUnknown> boss(CreateObject(ClassID(0x61C), IID_IUNKNOWN));
    ASSERT_TRUE(boss);
    IconView view(boss.get());
    view.Init(WidgetID(0x11B480), PMRect(10, 20, 30, 40), RsrcID(266));
    const std::string enabled = DrawOnce(view);
    EXPECT_EQ(enabled.rfind("gsave\nimage ", 0), 0u) << enabled;
    EXPECT_NE(enabled.find("plugin 0x16401 #266 at 0 0\ngrestore\n"), std::string::npos) << enabled;
    view.Disable();
    EXPECT_NE(DrawOnce(view).find("#266 at 0 0 dimmed\ngrestore\n"), std::string::npos);

    IconView missing(boss.get());
    missing.Init(WidgetID(0x11B481), PMRect(0, 0, 20, 20), RsrcID(9999));
    EXPECT_EQ(DrawOnce(missing), "gsave\ngrestore\n");
    // A picture found later is drawn then: the view tries again at each draw.
    missing.SetRsrcID(RsrcID(266));
    EXPECT_NE(DrawOnce(missing).find("#266 at 0 0\n"), std::string::npos);
}

}  // namespace
