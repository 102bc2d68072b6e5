// Page 1 of every sample drawn: its frames in the colours the package gives them and its text
// inside its frames.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "InterfacePtr.h"

#include "RenderedPicture.h"
#include "Documents.h"
#include "GraphicsRecording.h"
#include "HostFixture.h"
#include "IGraphicsPort.h"
#include "IMultiColumnTextFrame.h"
#include "IPageItemLabel.h"
#include "IViewPort.h"
#include "Idml.h"
#include "IdmlTestSupport.h"
#include "Layout.h"
#include "LayoutView.h"
#include "TextFrames.h"
#include "WidgetRender.h"

namespace {

namespace layout = pagehost::layout;
namespace compose = pagehost::compose;

// The host's colour of a CMYK colour (docs/swatches.md, the RGB rule), as 0xRRGGBB.
uint32_t Cmyk(double c, double m, double y, double k) {
    auto byte = [k](double v) {
        return static_cast<uint32_t>(std::lround((1 - v / 100) * (1 - k / 100) * 255));
    };
    return byte(c) << 16 | byte(m) << 8 | byte(y);
}

bool Near(uint32_t a, uint32_t b) {
    for (int shift : {0, 8, 16}) {
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 1)
            return false;
    }
    return true;
}

class IdmlRenderTest : public HostFixture {
protected:
    void SetUp() override { StartHost("idml-render"); }

    // Draws the spread of page 1 of the sample (or of the package at `path`) as `render page 1`
    // does; `area` is what the picture covers, one pixel per point of the pasteboard.
    IDataBase* Render(const std::string& sample, PMRect& area, std::string& file,
                      const std::string& path = "") {
        std::string error;
        IDataBase* db = pagehost::idml::OpenIdml(path.empty() ? idml_test::Sample(sample) : path, error);
        EXPECT_NE(db, nullptr) << sample << ": " << error;
        if (!db) return nullptr;
        const UID page = layout::Pages(db).at(0);
        area = layout::SpreadViewArea(db, page);
        InterfacePtr<IViewPort> viewPort(pagehost::graphics::CreateRecordingViewPort(area));
        InterfacePtr<IGraphicsPort> port(viewPort, UseDefaultIID());
        layout::DrawSpread(db, page, port.get(), viewPort.get());
        file = (dir_ / (sample + ".png")).string();
        EXPECT_TRUE(pagehost::graphics::RenderRecordingToPNG(*pagehost::graphics::RecordedOps(port.get()),
                                                             area, 1.0, file, error))
            << error;
        return db;
    }
};

struct Probe {
    double x, y;  // in the spread's coordinates, as the package puts them once mapped
    uint32_t colour;
};

TEST_F(IdmlRenderTest, FramesShowTheirPackageColours) {
    if (idml_test::SamplesDir().empty()) GTEST_SKIP() << "no sample packages beside this checkout";
    struct Case {
        const char* sample;
        std::vector<Probe> probes;
    };
    const std::vector<Case> cases = {
        // The background rectangle (C16 M10 Y9) and the dark polygon (C70 M63 Y62 K58); the
        // oval (C66 M58 Y57 K37) filled inside its curve, its bounds' corner showing the
        // background.
        {"shapes.idml",
         {{20, 300, Cmyk(16, 10, 9, 0)},
          {621, 491, Cmyk(70, 63, 62, 58)},
          {400, 491, Cmyk(66, 58, 57, 37)},
          {334, 426, Cmyk(16, 10, 9, 0)}}},
        // A black bar turned a quarter, and the empty corner of the frame filled C50 M5.
        {"textframe.idml", {{74, 300, 0x000000}, {470, 125, Cmyk(50, 5, 0, 0)}}},
        // The black corner triangle, and the paper across its bounds from its right angle (the
        // page is page 2, a left page: its right edge lies on the binding at x = 0).
        {"interview.idml", {{-12, 30, 0x000000}, {-152, 150, 0xFFFFFF}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        PMRect area;
        std::string file;
        IDataBase* db = Render(c.sample, area, file);
        if (!db) continue;
        const PMRect spread = layout::PasteboardBounds(db, layout::Spreads(db)[0]);
        const PMRect inSpread = layout::SpreadBounds(db, layout::Spreads(db)[0]);
        Picture picture(file);
        ASSERT_TRUE(picture.Ok());
        for (const Probe& p : c.probes) {
            const int x = static_cast<int>(p.x + (spread.Left() - inSpread.Left() - area.Left()).GetValue());
            const int y = static_cast<int>(p.y + (spread.Top() - inSpread.Top() - area.Top()).GetValue());
            EXPECT_TRUE(Near(picture.At(x, y), p.colour))
                << "at " << p.x << ", " << p.y << ": " << std::hex << picture.At(x, y) << " not " << p.colour;
        }
        pagehost::document::CloseDocument(db);
    }
}

// Every text frame that shows text draws some where the package puts the frame.
TEST_F(IdmlRenderTest, TextLiesInItsFrames) {
    if (idml_test::SamplesDir().empty()) GTEST_SKIP() << "no sample packages beside this checkout";
    for (const char* sample : {"plain.idml", "shapes.idml", "4-pages-layers-with-guides.idml"}) {
        SCOPED_TRACE(sample);
        PMRect area;
        std::string file;
        IDataBase* db = Render(sample, area, file);
        if (!db) continue;
        Picture picture(file);
        ASSERT_TRUE(picture.Ok());
        int frames = 0;
        for (const UID item : layout::Children(
                 db, layout::SpreadLayerOf(db, layout::Spreads(db)[0], layout::Layers(db).back(), false))) {
            InterfacePtr<IMultiColumnTextFrame> mc =
                InstantiateAs<IMultiColumnTextFrame>(db, compose::MultiColumnItemOf(db, item));
            // Whitespace alone draws nothing.
            if (!mc || mc->GetTextSpan() <= 1) continue;
            ++frames;
            const PMRect r = layout::PasteboardBounds(db, item);
            int dark = 0;
            for (int y = static_cast<int>((r.Top() - area.Top()).GetValue()) + 1;
                 y < static_cast<int>((r.Bottom() - area.Top()).GetValue()); ++y) {
                for (int x = static_cast<int>((r.Left() - area.Left()).GetValue()) + 1;
                     x < static_cast<int>((r.Right() - area.Left()).GetValue()); ++x)
                    dark += (picture.At(x, y) & 0xFF) < 0x40;
            }
            EXPECT_GT(dark, 0) << "no text in the frame at " << r.Left().GetValue() << ", "
                               << r.Top().GetValue();
        }
        EXPECT_GT(frames, 0);
        pagehost::document::CloseDocument(db);
    }
}

// The generated shapes (IdmlTestSupport.h): fills follow curves and polygons, not their bounds; a
// line is a stroke alone; a compound path has its hole; the inline square sits on its line.
TEST_F(IdmlRenderTest, ShapesAreDrawnAlongTheirPathsAndInlineItemsOnTheirLines) {
    const std::string path = (dir_ / "shapes.idml").string();
    idml_test::WriteFile(path, idml_test::ShapesPackage());
    PMRect area;
    std::string file;
    IDataBase* db = Render("shapes", area, file, path);
    ASSERT_NE(db, nullptr);
    Picture picture(file);
    ASSERT_TRUE(picture.Ok());
    const PMRect page = layout::PasteboardBounds(db, layout::Pages(db).at(0));
    const std::vector<Probe> probes = {
        {100, 100, 0xFF0000},                        // the circle's centre
        {60, 60, 0xFFFFFF},                          // inside its bounds, outside its curve: paper
        {140, 140, 0xFFFFFF}, {200, 120, 0x0000FF},  // inside the triangle
        {160, 60, 0xFFFFFF},                         // its bounds' corner
        {100, 170, 0x00FF00},                        // on the line
        {100, 176, 0xFFFFFF},                        // beside it: a line has no fill
        {210, 190, 0xFF0000},                        // the holed square
        {250, 230, 0xFFFFFF},                        // its hole
        {39, 225, 0x0000FF},  // the inline square: after "Ab" on the first line, on its baseline
        {5, 5, 0xFFFFFF},     // the inline square's own coordinates put it nowhere on the page
    };
    for (const Probe& p : probes) {
        const int x = static_cast<int>((page.Left() - area.Left()).GetValue() + p.x);
        const int y = static_cast<int>((page.Top() - area.Top()).GetValue() + p.y);
        EXPECT_TRUE(Near(picture.At(x, y), p.colour))
            << "at " << p.x << ", " << p.y << ": " << std::hex << picture.At(x, y) << " not " << p.colour;
    }
    pagehost::document::CloseDocument(db);
}

// Pages without bounds or a transform of their own: each lies where the spread's arrangement
// puts it, so every square lands on its page at its place and the picture shows it there.
TEST_F(IdmlRenderTest, PagesWithoutAPlaceOfTheirOwnHoldTheirItems) {
    const std::string path = (dir_ / "unplaced.idml").string();
    idml_test::WriteFile(path, idml_test::PagesWithoutPlacePackage());
    PMRect area;
    std::string file;
    IDataBase* db = Render("unplaced", area, file, path);
    ASSERT_NE(db, nullptr);
    const std::vector<UID> pages = layout::Pages(db);
    ASSERT_EQ(pages.size(), 3u);
    struct Expect {
        const char* name;
        size_t page;
        double left, top;
    };
    const std::vector<Expect> squares = {{"r1", 0, 50, 50}, {"r2", 1, 50, 50}, {"r3", 2, 100, 420.945}};
    for (const Expect& e : squares) {
        SCOPED_TRACE(e.name);
        UID found = kInvalidUID;
        for (const UID spread : layout::Spreads(db)) {
            for (const UID item :
                 layout::Children(db, layout::SpreadLayerOf(db, spread, layout::Layers(db).back(), false))) {
                InterfacePtr<IPageItemLabel> label = InstantiateAs<IPageItemLabel>(db, item);
                if (label && label->GetLabel().GetUTF8String() == e.name) found = item;
            }
        }
        ASSERT_NE(found, kInvalidUID);
        const PMRect page = layout::PasteboardBounds(db, pages[e.page]);
        const PMRect item = layout::PasteboardBounds(db, found);
        EXPECT_NEAR((item.Left() - page.Left()).GetValue(), e.left, 0.01);
        EXPECT_NEAR((item.Top() - page.Top()).GetValue(), e.top, 0.01);
        EXPECT_NEAR(item.Width().GetValue(), 100, 0.01);
        EXPECT_TRUE(item.Right() <= page.Right() && item.Bottom() <= page.Bottom());
    }
    Picture picture(file);
    ASSERT_TRUE(picture.Ok());
    const PMRect page = layout::PasteboardBounds(db, pages[0]);
    EXPECT_TRUE(Near(picture.At(static_cast<int>((page.Left() - area.Left()).GetValue()) + 100,
                                static_cast<int>((page.Top() - area.Top()).GetValue()) + 100),
                     0xFF0000));
    pagehost::document::CloseDocument(db);
}

// A page's picture depends on the document alone: drawn first in the process, and again after
// other packages' pages were drawn, it is the same bytes.
TEST_F(IdmlRenderTest, APageDrawsTheSameWhateverWasDrawnBefore) {
    if (idml_test::SamplesDir().empty()) GTEST_SKIP() << "no sample packages beside this checkout";
    const auto bytes = [](const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    PMRect area;
    std::string file;
    IDataBase* db = Render("magazineA-edito.idml", area, file);
    ASSERT_NE(db, nullptr);
    const std::string first = bytes(file);
    pagehost::document::CloseDocument(db);
    for (const char* other : {"interview.idml", "shapes.idml", "textframe.idml"}) {
        std::string drawn;
        if (IDataBase* d = Render(other, area, drawn)) pagehost::document::CloseDocument(d);
    }
    db = Render("magazineA-edito.idml", area, file);
    ASSERT_NE(db, nullptr);
    EXPECT_FALSE(first.empty());
    EXPECT_TRUE(bytes(file) == first) << "the same page drawn again differs";
    pagehost::document::CloseDocument(db);
}

}  // namespace
