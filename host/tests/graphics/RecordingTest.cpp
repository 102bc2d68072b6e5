// The recording port: what a view's drawing leaves behind, with the state in force at each call.
#include "CreateObject.h"
#include "GraphicsFixture.h"
#include "IControlView.h"
#include "IGraphicsContext.h"
#include "graphics/GraphicsInternal.h"

using pagehost::graphics::GraphicsOp;
using pagehost::graphics::RecordedOps;

namespace {

TEST_F(GraphicsHostTest, CustomViewDrawingIsRecordedCallByCall) {
    InterfacePtr<IControlView> view(CreateObject2<IControlView>(ClassID(graphics_probe::kProbeWidgetBoss)));
    ASSERT_TRUE(view);
    view->Init(WidgetID(0x7B0010), PMRect(10, 10, 50, 30), RsrcID(0));
    Surface s = MakeSurface(PMRect(0, 0, 100, 100));
    view->Draw(s.viewPort, nullptr);

    // The label "Probe" is 11 * (0.68 + 0.36 + 3 * 0.52) = 28.6 wide in the 11-point control font,
    // centred in 40 points; the baseline is centred in 20 points: (20 - 11) / 2 + 8.8.
    const std::vector<std::string> expected = {
        "% view #0x7B0010 at 0 0",
        "gsave",
        "1 1 0 setrgbcolor",
        "0 0 40 20 rectfill",
        "0 0 1 setrgbcolor",
        "2 setlinewidth",
        "0 0 moveto",
        "40 20 lineto",
        "stroke",
        "gsave",
        "0 0 0 setrgbcolor",
        "0x107 11 selectfont",
        "5.7 13.3 moveto",
        "5.7 13.3 (Probe) show",
        "grestore",
        "image 15x17 plugin 0x7B0000 #2200 at 2 2",
        "grestore",
        "% end view",
    };
    EXPECT_EQ(Lines(s.port), expected);

    // State travels with each call: the stroke knows its colour and width.
    const auto& ops = *RecordedOps(s.port);
    EXPECT_EQ(ops[8].kind, GraphicsOp::kStroke);
    EXPECT_EQ(ops[8].color, (RGBColor{0.0, 0.0, 1.0}));
    EXPECT_EQ(ops[8].lineWidth, 2.0);

    view->Disable(kFalse);
    pagehost::graphics::ClearRecording(s.port);
    view->Draw(s.viewPort, nullptr);
    EXPECT_EQ(Lines(s.port)[15], "image 15x17 plugin 0x7B0000 #2200 at 2 2 dimmed");
}

TEST_F(GraphicsHostTest, MatricesApplyBeforeTheCurrentTransform) {
    Surface s = MakeSurface(PMRect(0, 0, 100, 100));
    s.port->translate(10, 20);
    s.port->scale(2, 3);
    s.port->moveto(1, 1);
    const auto& ops = *RecordedOps(s.port);
    // (1, 1) scaled, then moved: (12, 23).
    EXPECT_EQ(ops.back().ctm.Transform(PMPoint(1, 1)), PMPoint(12, 23));
    s.port->concat(PMMatrix(1, 0, 0, 1, 5, 0));
    EXPECT_EQ(s.port->currentmatrix().Transform(PMPoint(0, 0)), PMPoint(20, 20));
}

TEST_F(GraphicsHostTest, GraphicsStateComesBackAndViewsCannotPopTheirContext) {
    Surface s = MakeSurface(PMRect(0, 0, 100, 100));
    s.port->setrgbcolor(1, 0, 0);
    s.port->setlinewidth(3);
    s.port->gsave();
    s.port->setrgbcolor(0, 1, 0);
    s.port->setlinewidth(1);
    s.port->translate(5, 5);
    s.port->grestore();
    s.port->rectstroke(0, 0, 1, 1);
    const GraphicsOp& after = RecordedOps(s.port)->back();
    EXPECT_EQ(after.color, (RGBColor{1, 0, 0}));
    EXPECT_EQ(after.lineWidth, 3.0);
    EXPECT_TRUE(after.ctm.IsIdentity());

    // A view that restores more than it saved cannot undo the context's placement, and what it
    // left pushed is dropped when its context ends.
    {
        AGMGraphicsContext gc(s.viewPort, nullptr, nullptr);
        s.port->translate(7, 0);
        s.port->grestore();
        s.port->grestore();
        s.port->moveto(0, 0);
        EXPECT_EQ(RecordedOps(s.port)->back().ctm.Transform(PMPoint(0, 0)), PMPoint(7, 0));
        s.port->gsave();
        s.port->setrgbcolor(0, 0, 1);
    }
    s.port->rectfill(0, 0, 1, 1);
    EXPECT_EQ(RecordedOps(s.port)->back().color, (RGBColor{1, 0, 0}));
    EXPECT_TRUE(RecordedOps(s.port)->back().ctm.IsIdentity());
}

TEST_F(GraphicsHostTest, ContextsNestAndTheInnermostIsTheCurrentDrawingContext) {
    Surface outer = MakeSurface(PMRect(0, 0, 100, 100));
    EXPECT_EQ(pagehost::graphics::CurrentGraphicsContext(), nullptr);
    {
        AGMGraphicsContext a(outer.viewPort, nullptr, nullptr);
        EXPECT_EQ(pagehost::graphics::CurrentGraphicsContext(), &a);
        {
            // A repaint made from the view alone draws where the open context draws.
            AGMGraphicsContext b(static_cast<IControlView*>(nullptr));
            EXPECT_EQ(b.GetGraphicsPort(), outer.port.get());
            EXPECT_EQ(pagehost::graphics::CurrentGraphicsContext(), &b);
        }
        EXPECT_EQ(pagehost::graphics::CurrentGraphicsContext(), &a);
    }
    EXPECT_EQ(pagehost::graphics::CurrentGraphicsContext(), nullptr);
    // Without an open context the screen takes the drawing.
    AGMGraphicsContext lone(static_cast<IControlView*>(nullptr));
    EXPECT_NE(lone.GetGraphicsPort(), nullptr);
    EXPECT_EQ(lone.GetViewPort(), pagehost::graphics::ScreenViewPort());
}

TEST(GraphicsOpText, NumbersPrintWithAtMostThreeDecimals) {
    EXPECT_EQ(pagehost::graphics::FormatNumber(0.30980392), "0.31");
    EXPECT_EQ(pagehost::graphics::FormatNumber(-0.0001), "0");
    EXPECT_EQ(pagehost::graphics::FormatNumber(12.0), "12");
    EXPECT_EQ(pagehost::graphics::FormatNumber(-2.5), "-2.5");
}

}  // namespace
