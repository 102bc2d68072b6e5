// Composed text as a person sees it on the page: bold and italic runs in the fallback family's
// own faces, a justified paragraph flush at both ends, all caps, a fraction's figures, and body
// text flowing around a pull quote's text wrap. Checked on the rendered pixels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "IDataBase.h"
#include "../graphics/RenderedPicture.h"
#include "../text/TextTestSupport.h"
#include "BuiltInFonts.h"
#include "CmdUtils.h"
#include "CommandProcessor.h"
#include "Documents.h"
#include "FixtureDocument.h"
#include "GraphicsRecording.h"
#include "HostFixture.h"
#include "IDocFontMgr.h"
#include "IGraphicsPort.h"
#include "IViewPort.h"
#include "InterfacePtr.h"
#include "Layout.h"
#include "LayoutView.h"
#include "TextIDs.h"
#include "WidgetRender.h"

namespace {

namespace layout = pagehost::layout;
namespace graphics = pagehost::graphics;
namespace font = pagehost::font;
using pagehost::text::TextAttrValue;

// One frame a story; story 2 is a paragraph long enough for four lines.
std::string Fixture() {
    return "document: {pageWidth: 400, pageHeight: 400}\n"
           "spreads:\n"
           "  - pages: [{}]\n"
           "    items:\n"
           "      - {type: spline, bounds: [20, 20, 380, 70], frameKind: 4, story: 1, thread: 1}\n"
           "      - {type: spline, bounds: [20, 90, 220, 190], frameKind: 4, story: 2, thread: 2}\n"
           "      - {type: spline, bounds: [20, 210, 380, 260], frameKind: 4, story: 3, thread: 3}\n"
           "      - {type: spline, bounds: [20, 280, 380, 340], frameKind: 4, story: 4, thread: 4}\n"
           "stories:\n"
           "  - text: \"lll lll lll\"\n"
           "  - text: \"mmm nn mmmm n mm nnn mmm nn m nnnn mm nn mmm n mm nnn mm nnnn m nn mmm n\"\n"
           "  - text: \"xox xox\"\n"
           "  - text: \"1/2 2\"\n";
}

bool Dark(uint32_t c) { return (c >> 16 & 0xFF) < 0x80 && (c >> 8 & 0xFF) < 0x80 && (c & 0xFF) < 0x80; }

TextAttrValue Text(ClassID cls, const char* text) {
    TextAttrValue v = pagehost::text::DefaultTextValue(cls);
    v.string = PMString(text);
    return v;
}

TextAttrValue Family(UID family) {
    TextAttrValue v = pagehost::text::DefaultTextValue(kTextAttrFontUIDBoss);
    v.uid = family;
    return v;
}

class ComposedTextRenderTest : public HostFixture {
protected:
    virtual std::string FixtureText() const { return Fixture(); }
    void SetUp() override {
        StartHost("composed-text-render");
        db_ = OpenFixtureDocument(FixtureText(), "text.yaml");
        ASSERT_NE(db_, nullptr);
        page_ = layout::Pages(db_).at(0);
        area_ = layout::SpreadViewArea(db_, page_);
        const UID spread = layout::Spreads(db_).at(0);
        dx_ = (layout::PasteboardBounds(db_, spread).Left() - layout::SpreadBounds(db_, spread).Left() -
               area_.Left())
                  .GetValue();
        dy_ = (layout::PasteboardBounds(db_, spread).Top() - layout::SpreadBounds(db_, spread).Top() -
               area_.Top())
                  .GetValue();
    }
    void TearDown() override {
        if (db_) pagehost::document::CloseDocument(db_);
    }

    // Applies `values` to story `story` (from 1, as the fixture lists them).
    void Apply(int32 story, TextIndex at, int32 length, const std::vector<TextAttrValue>& values,
               ClassID strand = kCharAttrStrandBoss) {
        InterfacePtr<ICommand> cmd(ApplyCmd(db_, NthStoryUID(db_, story - 1), at, length, values, strand));
        ASSERT_TRUE(cmd);
        ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
    }

    void Render() {
        InterfacePtr<IViewPort> viewPort(graphics::CreateRecordingViewPort(area_));
        InterfacePtr<IGraphicsPort> port(viewPort, UseDefaultIID());
        layout::DrawSpread(db_, page_, port.get(), viewPort.get());
        ops_ = *graphics::RecordedOps(port.get());
        const std::string file = (dir_ / "text.png").string();
        std::string error;
        ASSERT_TRUE(graphics::RenderRecordingToPNG(ops_, area_, 1.0, file, error)) << error;
        picture_ = std::make_unique<Picture>(file);
        ASSERT_TRUE(picture_->Ok());
    }
    bool InkAt(double x, double y) const {
        return Dark(picture_->At(static_cast<int>(x + dx_), static_cast<int>(y + dy_)));
    }
    // The dark pixels of a box of the page, and the mean x of those in its rows from `top` to
    // `bottom` (page coordinates).
    int Ink(double left, double top, double right, double bottom, double* meanX = nullptr) const {
        int ink = 0;
        double sum = 0;
        for (double y = top; y < bottom; ++y) {
            for (double x = left; x < right; ++x) {
                if (InkAt(x, y)) {
                    ++ink;
                    sum += x;
                }
            }
        }
        if (meanX) *meanX = ink ? sum / ink : 0;
        return ink;
    }
    // The glyph ops drawn between `top` and `bottom` of the page, in order, with their boxes in
    // page coordinates.
    struct Glyph {
        std::string text;
        double left, baseline, right, top;
    };
    std::vector<Glyph> Glyphs(double top, double bottom) const {
        std::vector<Glyph> out;
        for (const graphics::GraphicsOp& op : ops_) {
            if (op.kind != graphics::GraphicsOp::kGlyph) continue;
            const PMPoint from = op.ctm.Transform(PMPoint(op.args[0], op.args[1] - op.args[3]));
            const PMPoint to = op.ctm.Transform(PMPoint(op.args[0] + op.args[2], op.args[1]));
            out.push_back({op.text.GetUTF8String(), (from.X() - area_.Left()).GetValue() - dx_,
                           (to.Y() - area_.Top()).GetValue() - dy_, (to.X() - area_.Left()).GetValue() - dx_,
                           (from.Y() - area_.Top()).GetValue() - dy_});
            if (out.back().baseline < top || out.back().baseline > bottom) out.pop_back();
        }
        return out;
    }

    IDataBase* db_ = nullptr;
    UID page_;
    PMRect area_;
    double dx_ = 0, dy_ = 0;
    std::vector<graphics::GraphicsOp> ops_;
    std::unique_ptr<Picture> picture_;
};

// "lll lll lll" at 40 pt in Liberation Sans, as a package naming a family the host lacks gets it:
// the bold word's stems are thicker than the regular's, the italic word's lean right (their ink
// high up lies right of their ink low down), the regular's stand upright.
TEST_F(ComposedTextRenderTest, BoldAndItalicRunsInTheFallbackFamily) {
    const std::string fallback = font::FallbackFamily("Helvetica");
    if (fallback != "Liberation Sans") GTEST_SKIP() << "fonts-liberation is not installed";
    InterfacePtr<IDocFontMgr> fonts(static_cast<IDocFontMgr*>(db_->Instantiate(UID(1), IID_IDOCFONTMGR)));
    ASSERT_TRUE(fonts);
    const UID family = fonts->GetOrAddFontFamily(PMString(fallback.c_str()));
    ASSERT_NE(family, kInvalidUID);
    Apply(1, 0, 12, {Family(family), Real(kTextAttrPointSizeBoss, 40)});
    Apply(1, 4, 3, {Text(kTextAttrFontStyleBoss, "Bold")});
    Apply(1, 8, 3, {Text(kTextAttrFontStyleBoss, "Italic")});
    Render();
    std::vector<Glyph> glyphs = Glyphs(20, 70);
    ASSERT_EQ(glyphs.size(), 9U);
    struct Word {
        int ink;
        double lean;
    };
    std::vector<Word> words;
    for (int w = 0; w < 3; ++w) {
        const Glyph& first = glyphs[static_cast<size_t>(w * 3)];
        const Glyph& last = glyphs[static_cast<size_t>(w * 3 + 2)];
        // The stems' ink from the x-height up and the ink of their feet.
        const double height = first.baseline - first.top;
        double high = 0, low = 0;
        Word word{};
        word.ink = Ink(first.left - 4, first.top, last.right + 4, first.baseline + 1);
        Ink(first.left - 4, first.baseline - height * 0.9, last.right + 4, first.baseline - height * 0.7,
            &high);
        Ink(first.left - 4, first.baseline - height * 0.3, last.right + 4, first.baseline - 1, &low);
        word.lean = high - low;
        words.push_back(word);
    }
    EXPECT_GT(words[1].ink, words[0].ink * 13 / 10) << "bold is heavier";
    EXPECT_LT(std::abs(words[0].lean), 1.0) << "regular stands upright";
    EXPECT_GT(words[2].lean, 3.0) << "italic leans";
}

// A justified paragraph: every line but the last has ink at both edges of the frame; the last
// line is set left and ends well short of the right edge.
TEST_F(ComposedTextRenderTest, AJustifiedParagraphEndsFlush) {
    Apply(2, 0, 73, {Int(kTextAttrAlignmentBoss, 3)}, kParaAttrStrandBoss);
    Render();
    std::vector<std::pair<double, double>> lines;  // each line's ink, left and right
    for (const Glyph& g : Glyphs(90, 190)) {
        if (lines.empty() || g.baseline != lines.back().first) lines.emplace_back(g.baseline, 0.0);
    }
    ASSERT_GE(lines.size(), 3U);
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        const double baseline = lines[i].first;
        double left = 1e9, right = -1e9;
        for (double x = 10; x < 230; ++x) {
            for (double y = baseline - 6; y < baseline; ++y) {
                if (InkAt(x, y)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        EXPECT_LE(left, 22.0);
        EXPECT_GE(left, 19.0);
        if (i + 1 < lines.size()) {
            EXPECT_GE(right, 216.0) << "flush right";
            EXPECT_LE(right, 220.0);
        } else {
            EXPECT_LT(right, 200.0) << "the last line is set left";
        }
    }
}

// All caps: "xox xox" drawn as capitals, whose ink reaches the capitals' height where lower
// case leaves it empty.
TEST_F(ComposedTextRenderTest, AllCapsAreDrawnAsCapitals) {
    Apply(3, 0, 8, {Real(kTextAttrPointSizeBoss, 30)});
    Render();
    const std::vector<Glyph> lower = Glyphs(210, 260);
    ASSERT_EQ(lower.size(), 6U);
    // Between the lower case's x-height and the capitals' height.
    const double capHeight = lower[0].baseline - 30 * 0.55;
    EXPECT_EQ(Ink(lower[0].left, capHeight - 1, lower[2].right, capHeight + 1), 0) << "x-height only";
    Apply(3, 0, 8, {Int(kTextAttrCaseBoss, 1)});
    Render();
    const std::vector<Glyph> caps = Glyphs(210, 260);
    ASSERT_EQ(caps.size(), 6U);
    EXPECT_EQ(caps[0].text, "X");
    EXPECT_EQ(caps[1].text, "O");
    EXPECT_GT(caps[2].right - caps[0].left, lower[2].right - lower[0].left) << "capitals are wider";
    for (const Glyph& g : caps) {
        SCOPED_TRACE(g.text);
        EXPECT_GT(Ink(g.left, capHeight - 1, g.right, capHeight + 1), 0);
    }
}

// A fraction: the numerator's figure is small and raised (no ink near the baseline), the
// denominator's small on the baseline (no ink at the capitals' height), the slash a fraction
// slash; the whole figure after the space keeps its size.
TEST_F(ComposedTextRenderTest, AFractionSetsSmallRaisedAndLoweredFigures) {
    Apply(4, 0, 6, {Real(kTextAttrPointSizeBoss, 40)});
    InterfacePtr<ICommand> cmd(ApplyCmd(db_, NthStoryUID(db_, 3), 0, 3, {Int(kTextAttrOTFractionBoss, 1)}));
    ASSERT_TRUE(cmd);
    ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
    Render();
    const std::vector<Glyph> glyphs = Glyphs(280, 340);
    ASSERT_EQ(glyphs.size(), 4U);
    const Glyph &numerator = glyphs[0], &slash = glyphs[1], &denominator = glyphs[2], &whole = glyphs[3];
    EXPECT_EQ(slash.text, "\u2044");
    const double baseline = whole.baseline;
    const double capHeight = baseline - 40 * 0.7;
    EXPECT_GT(Ink(numerator.left, capHeight, numerator.right, baseline - 22), 0);
    // (Its left half: the fraction slash reaches back under the numerator.)
    EXPECT_EQ(Ink(numerator.left, baseline - 8, (numerator.left + numerator.right) / 2, baseline + 2), 0)
        << "raised";
    EXPECT_GT(Ink(denominator.left, baseline - 8, denominator.right, baseline), 0);
    EXPECT_EQ(Ink(denominator.left, capHeight, denominator.right, baseline - 20), 0) << "small";
    EXPECT_GT(Ink(whole.left, capHeight, whole.right, baseline - 20), 0) << "full size";
    EXPECT_LT(denominator.right - denominator.left, (whole.right - whole.left) * 0.7);
}

// A pull quote (a text frame of its own, stacked above the body's frame) in the middle of a
// column of body text.
class PullQuoteTest : public ComposedTextRenderTest {
protected:
    std::string FixtureText() const override {
        std::string body;
        for (int i = 0; i < 90; ++i) body += i % 3 ? "mmm nn " : "nnnn m ";
        return "document: {pageWidth: 400, pageHeight: 400}\n"
               "spreads:\n"
               "  - pages: [{}]\n"
               "    items:\n"
               "      - {type: spline, bounds: [20, 20, 380, 380], frameKind: 4, story: 1, thread: 1}\n"
               "      - {type: spline, bounds: [150, 100, 250, 160], frameKind: 4, story: 2, thread: 2}\n"
               "stories:\n"
               "  - text: \"" +
               body +
               "\"\n"
               "  - text: \"QQ QQ QQ\"\n";
    }
    // The quote's frame: the second spline of the spread.
    UID Quote() const {
        std::vector<UID> splines;
        for (const UID layer : layout::Children(db_, layout::Spreads(db_).at(0)))
            for (const UID item : layout::Children(db_, layer))
                if (db_->GetClass(item) == kSplineItemBoss) splines.push_back(item);
        return splines.at(1);
    }
    // The body's ink in the wrap area (the quote's frame and 10 points around it) that is not
    // the quote's own text: its frame's margin ring, and the quote frame's empty lower part.
    int InkInWrap(double dx = 0, double dy = 0) const {
        return Ink(140 + dx, 90 + dy, 260 + dx, 100 + dy) + Ink(140 + dx, 90 + dy, 150 + dx, 170 + dy) +
               Ink(250 + dx, 90 + dy, 260 + dx, 170 + dy) + Ink(140 + dx, 125 + dy, 260 + dx, 170 + dy);
    }
};

// Before its wrap is set the body runs through the quote; with a box wrap (10 points around) the
// body's lines stop short of it on the left, go on right of it and under it, and none of their
// glyphs lies in the wrap area. Moving the quote moves the gap with it; undoing the wrap sets
// the body across it again.
TEST_F(PullQuoteTest, BodyTextFlowsAroundAWrappedPullQuote) {
    Render();
    EXPECT_GT(InkInWrap(), 100) << "without a wrap the body runs through the quote";
    std::string error;
    ITextWrap::Values wrap;
    wrap.mode = ITextWrap::kBoundingBox;
    for (PMReal& offset : wrap.offsets) offset = 10;
    ASSERT_TRUE(layout::ProcessTextWrap(db_, UIDList(db_, Quote()), wrap, error)) << error;
    Render();
    EXPECT_EQ(InkInWrap(), 0) << "no body glyph in the wrap area";
    int beside = 0;
    for (const Glyph& g : Glyphs(20, 380)) {
        SCOPED_TRACE(g.text + " at " + std::to_string(g.left) + "," + std::to_string(g.baseline));
        const bool quote = g.text == "Q";
        const bool inArea = g.right > 140 && g.left < 260 && g.baseline > 90 && g.baseline - 8 < 170;
        EXPECT_EQ(quote, inArea && g.left >= 150 && g.right <= 250 && g.baseline < 160);
        beside += !quote && g.baseline > 100 && g.baseline < 160;
    }
    EXPECT_GT(Ink(20, 100, 140, 160), 300) << "text left of the quote";
    EXPECT_GT(Ink(260, 100, 380, 160), 300) << "text right of the quote";
    EXPECT_GT(Ink(150, 180, 250, 260), 300) << "text under the quote";
    EXPECT_GT(beside, 20);

    // The quote moved 60 points down: the body flows around it there, and through where it was.
    ASSERT_TRUE(layout::ProcessMoveItems(db_, UIDList(db_, Quote()), PMPoint(0, 60), error)) << error;
    Render();
    EXPECT_EQ(InkInWrap(0, 60), 0);
    EXPECT_GT(Ink(150, 100, 250, 140), 300) << "text where the quote was";
    ASSERT_TRUE(pagehost::cmd::Undo());
    ASSERT_TRUE(pagehost::cmd::Undo());
    Render();
    EXPECT_GT(InkInWrap(), 100) << "the wrap undone";
}

}  // namespace
