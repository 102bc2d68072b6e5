// Pictures: widgets land where their frames say, custom views show their own drawing.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "CreateObject.h"
#include "GraphicsFixture.h"
#include "IControlView.h"
#include "IInterfaceColors.h"
#include "PNGArt.h"
#include "RenderedPicture.h"
#include "WidgetRender.h"

using pagehost::graphics::RenderWidget;

namespace {

uint32_t Hex(int32 interfaceColor) {
    RGBColor c = pagehost::graphics::InterfaceColor(interfaceColor);
    auto byte = [](PMReal v) { return static_cast<uint32_t>(v.ToDouble() * 255.0 + 0.5); };
    return byte(c.red) << 16 | byte(c.green) << 8 | byte(c.blue);
}

RenderWidget Widget(const char* kind, PMRect bounds, const char* text = "") {
    RenderWidget w;
    w.kind = kind;
    w.bounds = bounds;
    w.text = text;
    return w;
}

TEST_F(GraphicsHostTest, RenderedWidgetsSitWhereTheirFramesSay) {
    InterfacePtr<IControlView> custom(CreateObject2<IControlView>(ClassID(graphics_probe::kProbeWidgetBoss)));
    ASSERT_TRUE(custom);
    custom->Init(WidgetID(0x7B0010), PMRect(0, 0, 40, 20), RsrcID(0));

    std::vector<RenderWidget> widgets = {
        Widget("dialog", PMRect(0, 0, 200, 120), "Probe"),
        Widget("button", PMRect(10, 80, 90, 100), "OK"),
        Widget("check-box", PMRect(10, 10, 110, 26), "Checked"),
        Widget("list-box", PMRect(120, 10, 190, 70)),
        Widget("edit-box", PMRect(10, 40, 110, 60), ""),
        Widget("button", PMRect(100, 80, 190, 100), "Hidden"),
    };
    widgets[2].triState = 2;
    widgets[3].entries = {"One", "Two", "Three"};
    widgets[3].selected = {1};
    widgets[5].shown = false;
    // The probe's own view: it only knows its lone box at the window's corner.
    RenderWidget probe = Widget("custom", PMRect(0, 0, 40, 20));
    probe.boss = custom;
    widgets.push_back(probe);

    const std::string file = (dir_ / "widgets.png").string();
    std::string error;
    ASSERT_TRUE(pagehost::graphics::RenderWidgetsToPNG(widgets, PMRect(0, 0, 200, 120), 1.0, file, error))
        << error;
    Picture pic(file);
    ASSERT_TRUE(pic.Ok());
    EXPECT_EQ(pic.Width(), 200);
    EXPECT_EQ(pic.Height(), 120);

    EXPECT_EQ(pic.At(195, 110), Hex(kInterfaceWindowBackground));    // the dialog's ground
    EXPECT_EQ(pic.At(15, 95), Hex(kInterfaceControlFace));           // inside the OK button
    EXPECT_EQ(pic.At(10, 90), Hex(kInterfaceControlShadow));         // its left edge
    EXPECT_EQ(pic.At(9, 90), Hex(kInterfaceWindowBackground));       // and just outside it
    EXPECT_EQ(pic.At(150, 92), Hex(kInterfaceWindowBackground));     // the hidden button is not drawn
    EXPECT_EQ(pic.At(122, 12), Hex(kInterfaceListBackground));       // the list's first row
    EXPECT_EQ(pic.At(185, 30), Hex(kInterfaceSelectionBackground));  // its selected second row
    EXPECT_EQ(pic.At(100, 45), Hex(kInterfaceListBackground));       // the edit box
    // The custom view replayed its drawing: yellow ground, red picture at (2, 2), blue diagonal.
    EXPECT_EQ(pic.At(38, 3), 0xFFFF00u);
    EXPECT_EQ(pic.At(5, 15), 0xFF0000u);
    EXPECT_EQ(pic.At(30, 15), 0x0000FFu);
}

TEST_F(GraphicsHostTest, RecordingsReplayScaledAndBadTargetsAreRefused) {
    Surface s = MakeSurface(PMRect(0, 0, 10, 10));
    s.port->setrgbcolor(0, 0.5, 0);
    s.port->rectfill(5, 0, 5, 10);
    const std::string file = (dir_ / "replay.png").string();
    std::string error;
    ASSERT_TRUE(pagehost::graphics::RenderRecordingToPNG(*pagehost::graphics::RecordedOps(s.port),
                                                         PMRect(0, 0, 10, 10), 2.0, file, error));
    Picture pic(file);
    ASSERT_TRUE(pic.Ok());
    EXPECT_EQ(pic.Width(), 20);
    EXPECT_EQ(pic.At(5, 5), 0xFFFFFFu);
    EXPECT_EQ(pic.At(15, 5), 0x008000u);

    EXPECT_FALSE(pagehost::graphics::RenderRecordingToPNG(
        {}, PMRect(0, 0, 10, 10), 1.0, (dir_ / "no-such-folder" / "x.png").string(), error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
    EXPECT_FALSE(pagehost::graphics::RenderRecordingToPNG({}, PMRect(0, 0, 0, 10), 1.0, file, error));

    // Pictures are written like every other file: through a link to its target, never into a FIFO
    // (which would wait for a reader).
    namespace fs = std::filesystem;
    const fs::path link = dir_ / "link.png";
    const fs::path fifo = dir_ / "fifo.png";
    fs::create_symlink("replay.png", link);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_TRUE(pagehost::graphics::RenderRecordingToPNG({}, PMRect(0, 0, 4, 4), 1.0, link.string(), error))
        << error;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Picture(file).Width(), 4);
    EXPECT_FALSE(pagehost::graphics::RenderRecordingToPNG({}, PMRect(0, 0, 4, 4), 1.0, fifo.string(), error));
    EXPECT_NE(error.find("FIFO"), std::string::npos) << error;
    EXPECT_EQ(fs::symlink_status(fifo).type(), fs::file_type::fifo);
}

}  // namespace
