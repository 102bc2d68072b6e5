// A page drawn as a person sees it: text in outline glyphs inside the composer's boxes, ruler
// guides in their colour over or under the items, a frame's linked picture, and the placeholder
// of a picture that cannot be read. Checked on the rendered pixels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Documents.h"
#include "FixtureDocument.h"
#include "GraphicsRecording.h"
#include "HostFixture.h"
#include "IDocument.h"
#include "IGuide.h"
#include "InterfacePtr.h"
#include "Layout.h"
#include "RenderedPage.h"

namespace {

namespace layout = pagehost::layout;
namespace graphics = pagehost::graphics;

// Text in a frame, a frame linking a PNG of the test data, one linking a file that is not
// there, a horizontal guide below the text and a vertical one across the picture.
std::string PageFixture() {
    const std::string png =
        std::string(PAGEHOST_SOURCE_DIR) + "/host/tests/fixtures/graphics-probe/resources/icons/red.png";
    return "document: {pageWidth: 300, pageHeight: 200}\n"
           "spreads:\n"
           "  - pages: [{}]\n"
           "    items:\n"
           "      - {type: spline, bounds: [20, 20, 280, 60], frameKind: 4, story: 1, thread: 1}\n"
           "      - {type: spline, bounds: [20, 80, 80, 140], items: [{type: image, bounds: [20, 80, 80, "
           "140], "
           "link: \"" +
           png +
           "\"}]}\n"
           "      - {type: spline, bounds: [100, 80, 200, 180], items: [{type: image, bounds: [100, 80, 200, "
           "180], "
           "link: \"file:///nowhere/missing.png\"}]}\n"
           "    guides:\n"
           "      - {orientation: horizontal, position: 70.5}\n"
           "      - {orientation: vertical, position: 50.5}\n"
           "stories:\n"
           "  - text: \"HELLO Wig\"\n";
}

int Red(uint32_t c) { return static_cast<int>(c >> 16 & 0xFF); }
int Green(uint32_t c) { return static_cast<int>(c >> 8 & 0xFF); }
int Blue(uint32_t c) { return static_cast<int>(c & 0xFF); }
bool Dark(uint32_t c) { return RenderedPage::Dark(c); }

class PageRenderTest : public HostFixture {
protected:
    void SetUp() override {
        StartHost("page-render");
        db_ = OpenFixtureDocument(PageFixture(), "page.yaml");
        ASSERT_NE(db_, nullptr);
        page_ = std::make_unique<RenderedPage>(db_, layout::Pages(db_).at(0), (dir_ / "page.png").string());
    }
    void TearDown() override {
        page_.reset();
        if (db_) pagehost::document::CloseDocument(db_);
    }

    // Draws the spread as `render page` does and reads the picture back.
    bool Render() {
        std::string error;
        const bool drawn = page_->Render(error);
        EXPECT_TRUE(drawn) << error;
        return drawn && page_->Pixels().Ok();
    }
    uint32_t At(double x, double y) const { return page_->At(x, y); }
    void SetGuidesInBack(bool inBack) {
        InterfacePtr<IDocument> document = InstantiateAs<IDocument>(db_, db_->GetRootUID());
        InterfacePtr<IGuidePrefs> prefs =
            InstantiateAs<IGuidePrefs>(db_, document->GetDocWorkSpace().GetUID());
        ASSERT_TRUE(prefs);
        prefs->SetGuidesInBack(inBack ? kTrue : kFalse);
    }

    IDataBase* db_ = nullptr;
    std::unique_ptr<RenderedPage> page_;
};

// Each glyph is inked inside the box the composer gave it and leaves most of the box empty (an
// outline glyph, not a filled box); nothing is inked just above the line's ascent.
TEST_F(PageRenderTest, GlyphsAreDrawnInsideTheirBoxes) {
    ASSERT_TRUE(Render());
    const Picture& picture = page_->Pixels();
    const PMRect& area = page_->Area();
    int glyphs = 0;
    for (const graphics::GraphicsOp& op : page_->Ops()) {
        if (op.kind != graphics::GraphicsOp::kGlyph) continue;
        ++glyphs;
        SCOPED_TRACE(op.ToString());
        const PMPoint from = op.ctm.Transform(PMPoint(op.args[0], op.args[1] - op.args[3]));
        const PMPoint to = op.ctm.Transform(PMPoint(op.args[0] + op.args[2], op.args[1] + op.args[4]));
        const int left = static_cast<int>((from.X() - area.Left()).GetValue() + 0.5);
        const int top = static_cast<int>((from.Y() - area.Top()).GetValue() + 0.5);
        const int right = static_cast<int>((to.X() - area.Left()).GetValue());
        const int bottom = static_cast<int>((to.Y() - area.Top()).GetValue());
        int ink = 0, cells = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x, ++cells) ink += Dark(picture.At(x, y));
        }
        EXPECT_GT(ink, 0);
        EXPECT_LT(ink * 2, cells);
        for (int x = left; x < right; ++x) EXPECT_FALSE(Dark(picture.At(x, top - 2))) << "above, at x " << x;
    }
    EXPECT_EQ(glyphs, 8);  // "HELLO Wig" less the space
}

// The horizontal guide runs across the pasteboard in the default guide colour (cyan) over the
// items; with guides in back the picture it crosses hides the vertical one.
TEST_F(PageRenderTest, GuidesAreDrawnInTheirColourOverOrUnderTheItems) {
    ASSERT_TRUE(Render());
    for (const double x : {-10.0, 150.0, 290.0}) {
        const uint32_t c = At(x, 70);
        EXPECT_TRUE(Red(c) < 0xE0 && Green(c) > 0xE0 && Blue(c) > 0xE0) << std::hex << c << " at " << x;
    }
    const uint32_t over = At(50, 110);
    EXPECT_TRUE(Green(over) > 0x60 && Blue(over) > 0x60) << std::hex << over;

    SetGuidesInBack(true);
    Render();
    EXPECT_EQ(At(50, 110), 0xFF0000u);
    const uint32_t paper = At(50, 190);  // below the picture, the guide shows on the page
    EXPECT_TRUE(Red(paper) < 0xE0 && Blue(paper) > 0xE0) << std::hex << paper;
}

// The frame linking a PNG shows its pixels stretched over the frame; the frame whose link names
// no readable file shows its outline crossed corner to corner, and the file's name.
TEST_F(PageRenderTest, LinkedPicturesAndPlaceholders) {
    ASSERT_TRUE(Render());
    for (const double x : {25.0, 40.0, 75.0}) EXPECT_EQ(At(x, 100), 0xFF0000u) << x;

    // The cross meets in the middle.
    EXPECT_TRUE(Dark(At(150, 130)) || Red(At(150, 130)) < 0xA0) << std::hex << At(150, 130);
    EXPECT_TRUE(Red(At(125, 105)) < 0xC0) << std::hex << At(125, 105);
    // Off the diagonals the frame shows its own fill (its layer's colour, lightened).
    EXPECT_EQ(At(170, 100), At(150, 170));
    EXPECT_GT(Red(At(170, 100)), 0xC0);
    bool named = false;
    for (const graphics::GraphicsOp& op : page_->Ops())
        named = named || (op.kind == graphics::GraphicsOp::kShow && op.text.GetUTF8String() == "missing.png");
    EXPECT_TRUE(named);
}

}  // namespace
