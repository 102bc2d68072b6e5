// The spacing panel's custom widgets on their own: the switch face's gradient at every height,
// the switch's widget lists read from good and bad streams, and the nudge-step box's sign.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CreateObject.h"
#include "GraphicsRecording.h"
#include "HostFixture.h"
#include "IGraphicsContext.h"
#include "IGraphicsPort.h"
#include "IPMStream.h"
#include "ITextControlData.h"
#include "IViewPort.h"
#include "InterfacePtr.h"
#include "RanvikNudgeStepBoxDrawing.h"
#include "RanvikSwitchPNGIconControlView.h"
#include "RanvikSwitchPNGIconEventHandler.h"
#include "StreamFactory.h"

namespace {

using pagehost::graphics::GraphicsOp;

// The fixture starts a host for each test, so the widgets run without a document. Record turns
// whatever a drawing lambda does into a list of op strings that the tests then search or compare.
class RanvikPanelWidgetsTest : public HostFixture {
protected:
    void SetUp() override { StartHost("ranvik-widgets"); }

    /// What `draw` records on a fresh recording port, view markers left out.
    template <class Draw>
    static std::vector<std::string> Record(Draw draw) {
        // The recording port covers 200 by 200. The IGraphicsPort is queried from the same view
        // port object, so the ops that draw sends through it can be read back from that port
        // afterwards.
        InterfacePtr<IViewPort> viewPort(pagehost::graphics::CreateRecordingViewPort(PMRect(0, 0, 200, 200)));
        InterfacePtr<IGraphicsPort> port(viewPort, UseDefaultIID());
        draw(viewPort.get(), port.get());
        std::vector<std::string> ops;
        for (const GraphicsOp& op : *pagehost::graphics::RecordedOps(port.get())) {
            // Begin- and end-view markers are dropped here, so the expected lists hold only
            // drawing ops.
            if (op.kind != GraphicsOp::kBeginView && op.kind != GraphicsOp::kEndView)
                ops.push_back(op.ToString());
        }
        return ops;
    }
};

// The same value goes to all three channels, so each recorded colour reads "g g g", which is the
// form of the colours in the cases below.
void Grey(IGraphicsPort* port, PMReal g) { port->setrgbcolor(g, g, g); }

TEST_F(RanvikPanelWidgetsTest, TheGradientDrawsALineAPixelEvenWhereThereIsNoRoomToBlend) {
    struct Case {
        double height;
        std::vector<std::string> colours;  // of the lines, bottom first
    } cases[] = {
        {4, {}},               // n = -1: nothing
        {5, {"0.9 0.9 0.9"}},  // n = 0: one line in the start colour, no division by zero
        {7, {"0.9 0.9 0.9", "0.92 0.92 0.92", "0.94 0.94 0.94"}},
    };
    // The three heights cover a gradient with no lines, one line and several lines. At 7, three
    // lines split the 0.04 span from 0.9 to 0.94 over two gaps, so each line is 0.02 lighter than
    // the one below it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        const auto ops = Record([&](IViewPort*, IGraphicsPort* port) {
            RanvikSwitchPNGIconControlView::DrawGradient(port, 20, c.height, 0.9, 0.94, &Grey);
        });
        std::vector<std::string> colours;
        for (const std::string& op : ops) {
            // " setrgbcolor" is 12 characters including its leading space. Stripping it leaves
            // only the colour. The size check keeps ops that are exactly the suffix, or shorter,
            // out of the list.
            if (op.size() > 12 && op.compare(op.size() - 12, 12, " setrgbcolor") == 0)
                colours.push_back(op.substr(0, op.size() - 12));
        }
        // Comparing whole vectors checks the number of lines as well as their colours and their
        // order.
        EXPECT_EQ(colours, c.colours);
    }
}

TEST_F(RanvikPanelWidgetsTest, TheSwitchReadsItsListsAndNothingFromABadStream) {
    struct Case {
        const char* what;
        // Each case lists the stream as 32-bit words: a count, then that many IDs for the first
        // list, then the same again for the second list.
        std::vector<uint32> words;
        std::vector<uint32> a, b;
        bool damaged;  // the stream is left bad, so that its reader puts the defaults back
    } cases[] = {
        {"both lists", {1, 0x11B416, 2, 0x11B43E, 0x11B43F}, {0x11B416}, {0x11B43E, 0x11B43F}, false},
        {"empty lists", {0, 0}, {}, {}, false},
        {"a negative count", {1, 0x11B416, 0xFFFFFFFF}, {}, {}, true},
        {"a count beyond any panel", {0x7FFFFFFF, 1, 2}, {}, {}, true},
        {"cut short", {2, 0x11B416}, {}, {}, true},
    };
    // The handlers below are built on this one boss object, which is shared across every case.
    InterfacePtr<IPMUnknown> boss(CreateObject(ClassID(0x61C), IID_IUNKNOWN));
    ASSERT_TRUE(boss);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8> bytes;
        for (const uint32 word : c.words)
            for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8>(word >> shift));
        // A fresh handler is made for each case, so lists read in one case cannot carry into the
        // next.
        RanvikSwitchPNGIconEventHandler handler(boss.get());
        InterfacePtr<IPMStream> in(pagehost::stream::NewMemoryReadStream(bytes));
        handler.ReadWrite(in.get(), ImplementationID(0x11B469));
        EXPECT_EQ(in->GetStreamState() != kStreamStateGood, c.damaged);
        std::vector<uint32> a, b;
        for (const WidgetID id : handler.GroupA()) a.push_back(id.Get());
        for (const WidgetID id : handler.GroupB()) b.push_back(id.Get());
        // In a damaged stream both lists are expected empty, even where the first list was
        // complete before the bad count. The reader restores its defaults rather than keeping a
        // partial read.
        EXPECT_EQ(a, c.a);
        EXPECT_EQ(b, c.b);
        // What it holds writes back the same way.
        InterfacePtr<IPMStream> out(pagehost::stream::NewMemoryWriteStream());
        // Writing back what was read, and reading it into a second handler, must give the same
        // lists. This also holds for the defaults left by a bad stream.
        handler.ReadWrite(out.get(), ImplementationID(0x11B469));
        RanvikSwitchPNGIconEventHandler again(boss.get());
        InterfacePtr<IPMStream> back(
            pagehost::stream::NewMemoryReadStream(*pagehost::stream::MemoryStreamBytes(out.get())));
        again.ReadWrite(back.get(), ImplementationID(0x11B469));
        EXPECT_EQ(again.GroupA(), handler.GroupA());
        EXPECT_EQ(again.GroupB(), handler.GroupB());
    }
}

TEST_F(RanvikPanelWidgetsTest, TheStepBoxShowsThePlusMinusSignBeforeItsStep) {
    InterfacePtr<IPMUnknown> box(CreateObject(ClassID(0x6C1), IID_IUNKNOWN));
    InterfacePtr<IControlView> view(box, IID_ICONTROLVIEW);
    InterfacePtr<ITextControlData> text(box, IID_ITEXTCONTROLDATA);
    ASSERT_TRUE(view && text);
    // The frame is 70 by 18. The fill expected below is 0 0 69 17, which is one less than the
    // frame in each direction.
    view->Init(WidgetID(0x11B447), PMRect(0, 0, 70, 18), RsrcID(0));
    text->SetString(PMString("2", PMString::kNoTranslate), kFalse, kFalse);
    const auto ops = Record([&](IViewPort* viewPort, IGraphicsPort*) {
        // The graphics context is built over the recording view port, so Draw's output lands in
        // the ops that Record returns.
        AGMGraphicsContext gc(viewPort, view.get(), nullptr);
        RanvikNudgeStepBoxDrawing::Draw(view.get(), gc);
    });
    std::string all;
    for (const std::string& op : ops) all += op + "\n";
    EXPECT_NE(all.find("0.926 0.949 0.98 setrgbcolor\n0 0 69 17 rectfill\n"), std::string::npos) << all;
    // The literal is split so that the hex escape ends before the "2". Otherwise "\xB12" would be
    // read as one escape.
    EXPECT_NE(all.find("3 12.5 (\xC2\xB1"
                       "2) show"),
              std::string::npos)
        << all;
}

}  // namespace
