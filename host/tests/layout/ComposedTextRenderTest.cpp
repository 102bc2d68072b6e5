// Composed text as a person sees it on the page: bold and italic runs in the fallback family's
// own faces, a justified paragraph flush at both ends, all caps, a fraction's figures, text at
// right and decimal tab stops, and body text flowing around a pull quote's text wrap. Checked on
// the rendered pixels.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "IDataBase.h"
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
#include "RenderedPage.h"
#include "TextIDs.h"
#include "WidgetRender.h"

namespace {

namespace layout = pagehost::layout;
namespace graphics = pagehost::graphics;
namespace font = pagehost::font;
using pagehost::text::TextAttrValue;

// One frame a story; story 2 is a paragraph long enough for four lines.
std::string Fixture() {
    return "document: {pageWidth: 400, pageHeight: 500}\n"
           "spreads:\n"
           "  - pages: [{}]\n"
           "    items:\n"
           "      - {type: spline, bounds: [20, 20, 380, 70], frameKind: 4, story: 1, thread: 1}\n"
           "      - {type: spline, bounds: [20, 90, 220, 190], frameKind: 4, story: 2, thread: 2}\n"
           "      - {type: spline, bounds: [20, 210, 380, 260], frameKind: 4, story: 3, thread: 3}\n"
           "      - {type: spline, bounds: [20, 280, 380, 340], frameKind: 4, story: 4, thread: 4}\n"
           "      - {type: spline, bounds: [20, 360, 380, 460], frameKind: 4, story: 5, thread: 5}\n"
           "      - {type: spline, bounds: [20, 466, 380, 498], frameKind: 4, story: 6, thread: 6}\n"
           "stories:\n"
           "  - text: \"lll lll lll\"\n"
           "  - text: \"mmm nn mmmm n mm nnn mmm nn m nnnn mm nn mmm n mm nnn mm nnnn m nn mmm n\"\n"
           "  - text: \"xox xox\"\n"
           "  - text: \"1/2 2\"\n"
           "  - text: \"a\\tright\\n\\t1.5\\n\\t123.25\"\n"
           "  - text: \"2\\u200A\\u00BC eggs\"\n";
}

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
    using Glyph = RenderedPage::Glyph;

    void SetUp() override {
        StartHost("composed-text-render");
        db_ = OpenFixtureDocument(FixtureText(), "text.yaml");
        ASSERT_NE(db_, nullptr);
        page_ = std::make_unique<RenderedPage>(db_, layout::Pages(db_).at(0), (dir_ / "text.png").string());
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
        std::string error;
        ASSERT_TRUE(page_->Render(error)) << error;
    }
    bool InkAt(double x, double y) const { return page_->InkAt(x, y); }
    int Ink(double left, double top, double right, double bottom, double* meanX = nullptr) const {
        return page_->Ink(left, top, right, bottom, meanX);
    }
    std::vector<Glyph> Glyphs(double top, double bottom) const { return page_->Glyphs(top, bottom); }

    IDataBase* db_ = nullptr;
    std::unique_ptr<RenderedPage> page_;
};

// "lll lll lll" at 40 pt in Liberation Sans, as a package naming a family the host lacks gets it:
// the bold word's stems are thicker than the regular's, the italic word's lean right (their ink
// high up lies right of their ink low down), the regular's stand upright.
TEST_F(ComposedTextRenderTest, BoldAndItalicRunsInTheFallbackFamily) {
    const std::string fallback = font::FallbackFamily("Helvetica");
    if (fallback != "Liberation Sans") GTEST_SKIP() << "fonts-liberation is not installed";
    InterfacePtr<IDocFontMgr> fonts(InstantiateAs<IDocFontMgr>(db_, UID(1), IID_IDOCFONTMGR));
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

// Tab stops: "right" after a right stop at 300 points ends flush at it (its ink stops at the
// stop, nothing beyond), and a leader dots the space before it; the full stops of "1.5" and "123.25"
// after a decimal stop at 150 stand one above the other on the stop, the figures before them reaching
// left of it.
TEST_F(ComposedTextRenderTest, TextEndsAtARightTabStopAndFiguresAlignOnADecimalStop) {
    Apply(5, 0, 8, {Text(kTextAttrTabsBoss, "Right 300 pt")}, kParaAttrStrandBoss);
    Apply(5, 8, 13, {Text(kTextAttrTabsBoss, "Decimal 150 pt")}, kParaAttrStrandBoss);
    Render();
    const std::vector<Glyph> glyphs = Glyphs(360, 460);
    ASSERT_EQ(glyphs.size(), 1U + 5U + 3U + 6U);
    // The right stop: the column starts at 20.
    const Glyph& a = glyphs[0];
    double right = -1;
    for (double x = a.right; x < 380; ++x)
        for (double y = a.baseline - 9; y < a.baseline; ++y)
            if (InkAt(x, y)) right = x;
    EXPECT_GE(right, 316.0) << "flush at the stop";
    EXPECT_LE(right, 320.0) << "nothing beyond the stop";
    EXPECT_GT(glyphs[1].left, 290.0);
    EXPECT_EQ(Ink(a.right + 1, a.baseline - 9, glyphs[1].left - 1, a.baseline), 0)
        << "nothing between a and the stop's text";
    // The decimal stop at 170 on the page.
    const Glyph& dot1 = glyphs[7];
    const Glyph& dot2 = glyphs[12];
    ASSERT_EQ(dot1.text, ".");
    ASSERT_EQ(dot2.text, ".");
    EXPECT_NEAR(dot1.left, 170.0, 0.01);
    EXPECT_NEAR(dot2.left, 170.0, 0.01);
    double x1 = 0, x2 = 0;
    ASSERT_GT(Ink(dot1.left, dot1.baseline - 2.5, dot1.right, dot1.baseline + 0.5, &x1), 0);
    ASSERT_GT(Ink(dot2.left, dot2.baseline - 2.5, dot2.right, dot2.baseline + 0.5, &x2), 0);
    EXPECT_NEAR(x1, x2, 1.0) << "the full stops one above the other";
    double first1 = 0, first2 = 0;
    Ink(100, dot1.baseline - 8, 169, dot1.baseline - 3, &first1);
    Ink(100, dot2.baseline - 8, 169, dot2.baseline - 3, &first2);
    EXPECT_LT(first2, first1 - 5) << "the longer number reaches further left";
    EXPECT_EQ(Ink(20, dot2.baseline - 8, 140, dot2.baseline), 0) << "nothing far left of its figures";

    // With a leader of full stops the space before "right" is dotted along the baseline.
    Apply(5, 0, 8, {Text(kTextAttrTabsBoss, "Right 300 pt leader \".\"")}, kParaAttrStrandBoss);
    Render();
    const std::vector<Glyph> dotted = Glyphs(a.baseline - 1, a.baseline + 1);
    ASSERT_GT(dotted.size(), 60U);
    const Glyph& r = dotted[dotted.size() - 5];
    EXPECT_EQ(r.text, "r");
    EXPECT_NEAR(r.left, glyphs[1].left, 0.01) << "the leader moves nothing";
    for (size_t i = 1; i + 5 < dotted.size(); ++i) {
        EXPECT_EQ(dotted[i].text, ".");
        EXPECT_GE(dotted[i].left, a.right);
        EXPECT_LE(dotted[i].right, r.left + 0.01);
    }
    EXPECT_GT(Ink(a.right + 2, a.baseline - 2.5, r.left - 2, a.baseline + 0.5), 60) << "dots";
    EXPECT_EQ(Ink(a.right + 2, a.baseline - 9, r.left - 2, a.baseline - 3), 0) << "on the baseline only";
}

// A leader to a stop far beyond the frame (a billion points) dots the line up to the frame's
// right edge and no further: what is drawn is what can be seen, not a billion points of dots.
TEST_F(ComposedTextRenderTest, ALeaderToAFarStopEndsAtTheFrame) {
    Apply(5, 0, 8, {Text(kTextAttrTabsBoss, "Left 1000000000 pt leader \".\"")}, kParaAttrStrandBoss);
    Render();
    const std::vector<Glyph> line = Glyphs(360, 380);
    ASSERT_GT(line.size(), 60U) << "dotted";
    EXPECT_EQ(line.front().text, "a");
    size_t dots = 0;
    for (const Glyph& g : line) {
        if (g.text != ".") continue;
        ++dots;
        EXPECT_GE(g.left, line.front().right - 0.01);
        EXPECT_LE(g.right, 380.01) << "inside the frame";
    }
    EXPECT_LT(dots, 200U) << "the frame's width of dots, no more";
    EXPECT_GT(Ink(300, 360, 379, 380), 10) << "dots up to the right edge";
}

// What a face lacks and what leaves no ink: in Liberation Serif (the fallback of "Minion Pro"),
// "2", a hair space the file lacks and "¼": the hair space draws nothing (no box), every glyph
// drawn is drawn from a face that has it; an underline runs under the underlined word only, a
// strikethrough through its middle.
TEST_F(ComposedTextRenderTest, MissingCharactersSpacesAndRules) {
    const std::string fallback = font::FallbackFamily("Minion Pro");
    if (fallback != "Liberation Serif") GTEST_SKIP() << "fonts-liberation is not installed";
    InterfacePtr<IDocFontMgr> fonts(InstantiateAs<IDocFontMgr>(db_, UID(1), IID_IDOCFONTMGR));
    ASSERT_TRUE(fonts);
    const UID family = fonts->GetOrAddFontFamily(PMString(fallback.c_str()));
    ASSERT_FALSE(font::FindFace(fallback, "Regular")->Covers(0x200A)) << "the case needs a face without it";
    Apply(6, 0, 8, {Family(family), Real(kTextAttrPointSizeBoss, 20)});
    Apply(1, 0, 12, {Family(family), Real(kTextAttrPointSizeBoss, 30)});
    TextAttrValue on = pagehost::text::DefaultTextValue(kTextAttrUnderlineBoss);
    on.integer = 1;
    Apply(1, 0, 3, {on});
    TextAttrValue through = pagehost::text::DefaultTextValue(kTextAttrStrikethruBoss);
    through.integer = 1;
    Apply(1, 8, 3, {through});
    Render();
    const std::vector<Glyph> eggs = Glyphs(466, 498);
    ASSERT_FALSE(eggs.empty());
    EXPECT_EQ(eggs[0].text, "2");
    for (const Glyph& g : eggs) EXPECT_NE(g.text, "\u200A") << "a space draws nothing";
    ASSERT_GT(eggs.size(), 1U);
    EXPECT_EQ(eggs[1].text, "\u00BC");
    const double gap = eggs[1].left - eggs[0].right;
    EXPECT_GE(gap, 0.0);
    EXPECT_LT(gap, 20.0 / 8) << "a hair space's width, not a missing glyph's";
    EXPECT_EQ(Ink(eggs[0].right + 0.5, eggs[0].top, eggs[1].left - 0.5, eggs[0].baseline), 0) << "no box";

    const std::vector<Glyph> words = Glyphs(20, 70);
    ASSERT_EQ(words.size(), 9U);
    const double baseline = words[0].baseline;
    // Under the first word (below its baseline, above its descent), nothing under the second.
    EXPECT_GT(Ink(words[0].left, baseline + 1, words[2].right, baseline + 5), 20) << "underlined";
    EXPECT_EQ(Ink(words[3].left, baseline + 1, words[5].right, baseline + 5), 0);
    // Through the third word's middle, across the gaps between its letters: at mid height the
    // struck word is inked from end to end, the plain one only at its stems.
    const auto inkedColumns = [&](const Glyph& from, const Glyph& to) {
        int columns = 0;
        for (double x = from.left; x < to.right; ++x)
            columns += Ink(x, baseline - 10, x + 1, baseline - 5) > 0;
        return columns;
    };
    EXPECT_GT(inkedColumns(words[6], words[8]), inkedColumns(words[3], words[5]) + 10) << "struck through";
}

// Underlines and strikethroughs as a fixture gives them, on "mmm" words at 30 pt: the face's own
// rule in the text's colour; a 4 pt red underline 8 pt below the baseline; a 3 pt strikethrough
// 9 pt above it in red at 50 %; nothing on the plain word.
class TextRuleTest : public ComposedTextRenderTest {
protected:
    std::string FixtureText() const override {
        return "document: {pageWidth: 400, pageHeight: 200}\n"
               "swatches:\n"
               "  - {name: Red, color: {space: rgb, values: [255, 0, 0]}}\n"
               "spreads:\n"
               "  - pages: [{}]\n"
               "    items:\n"
               "      - {type: spline, bounds: [20, 20, 380, 120], frameKind: 4, story: 1, thread: 1}\n"
               "textDefaults: {attributes: {Size: 30}}\n"
               "stories:\n"
               "  - text: \"mmm mmm mmm mmm\"\n"
               "    paragraphs: [{length: 16}]\n"
               "    characters:\n"
               "      - {length: 3, attributes: {Underline On: true}}\n"
               "      - {length: 1}\n"
               "      - {length: 3, attributes: {Underline On: true, Underline Weight: 4, Underline Offset: "
               "8, "
               "Underline Color: Red}}\n"
               "      - {length: 1}\n"
               "      - {length: 3, attributes: {Strikethrough On: true, Strikethrough Weight: 3, "
               "Strikethrough Offset: 9, Strikethrough Color: Red, Strikethrough Tint: 50}}\n"
               "      - {length: 5}\n";
    }
    uint32_t At(double x, double y) const { return page_->At(x, y); }
};

TEST_F(TextRuleTest, RulesTakeTheirWeightOffsetAndColour) {
    Render();
    const std::vector<Glyph> glyphs = Glyphs(20, 120);
    ASSERT_EQ(glyphs.size(), 12U);
    const double baseline = glyphs[0].baseline;
    const auto middle = [&](size_t word) { return (glyphs[word * 3].left + glyphs[word * 3 + 2].right) / 2; };
    const auto red = [](uint32_t c) { return c >> 16 & 0xFF; };
    const auto green = [](uint32_t c) { return c >> 8 & 0xFF; };
    // The face's own underline: dark just under the first word only.
    int ownRows = 0;
    for (double y = baseline + 1; y < baseline + 6; ++y) ownRows += RenderedPage::Dark(At(middle(0), y));
    EXPECT_GE(ownRows, 1) << "the face's underline under the first word";
    for (double y = baseline + 1; y < baseline + 12; ++y)
        EXPECT_FALSE(RenderedPage::Dark(At(middle(3), y)))
            << "nothing under the plain word at " << y - baseline;
    // The given underline: pure red from 6 to 10 pt below the baseline, nothing red above or below.
    for (double below : {6.5, 8.0, 9.5}) {
        const uint32_t c = At(middle(1), baseline + below);
        EXPECT_TRUE(red(c) > 200 && green(c) < 60) << std::hex << c << " at " << below;
    }
    for (double below : {1.0, 4.5, 11.5})
        EXPECT_FALSE(red(At(middle(1), baseline + below)) > 200 &&
                     green(At(middle(1), baseline + below)) < 60)
            << below;
    // The strikethrough: red at half strength from 7.5 to 10.5 pt above the baseline, over the
    // glyphs' ink, across the whole word.
    for (double x = glyphs[6].left + 1; x < glyphs[8].right - 1; x += 3) {
        const uint32_t c = At(x, baseline - 9);
        EXPECT_TRUE(red(c) > 220 && green(c) > 90 && green(c) < 170)
            << std::hex << c << " at x " << std::dec << x;
    }
    const uint32_t above = At(middle(2), baseline - 13);
    EXPECT_FALSE(red(above) > 220 && green(above) > 90 && green(above) < 170) << std::hex << above;
}

// A page drawn first in a process and after a page of 5 pt DejaVu Sans, a size at which the font
// configuration turns that family's hinting off: the same bytes. Each order is a run of pagehost
// of its own, so that nothing drawn before in this process decides.
TEST(RenderOrder, APageDrawsTheSameFirstAndAfterAPageOfSmallText) {
    if (font::FindFamily("DejaVu Sans") < 0) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("pagehost-render-order-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    std::ofstream(root / "pages.yaml")
        << "document: {pageWidth: 300, pageHeight: 200}\n"
           "spreads:\n"
           "  - pages: [{}]\n"
           "    items: [{type: spline, bounds: [20, 20, 280, 180], frameKind: 4, "
           "story: 1, thread: 1}]\n"
           "  - pages: [{}]\n"
           "    items: [{type: spline, bounds: [20, 20, 280, 180], frameKind: 4, "
           "story: 2, thread: 2}]\n"
           "stories:\n"
           "  - text: \"small text drawn first\"\n"
           "    paragraphs: [{length: 23}]\n"
           "    characters: [{length: 23, attributes: {Font Family: DejaVu Sans, "
           "Size: 5}}]\n"
           "  - text: \"Hamburgefonstiv 123\"\n"
           "    paragraphs: [{length: 20}]\n"
           "    characters: [{length: 20, attributes: {Font Family: DejaVu Sans, "
           "Size: 12}}]\n";
    const auto run = [&](const std::string& commands) {
        const std::string command = "'" PAGEHOST_BINARY_DIR "/bin/pagehost' --root '" + root.string() +
                                    "' -c '" + commands + "' >/dev/null 2>&1";
        return std::system(command.c_str());
    };
    ASSERT_EQ(run("open pages.yaml; render page 2 first.png"), 0);
    ASSERT_EQ(run("open pages.yaml; render page 1 small.png; render page 2 after.png"), 0);
    const auto bytes = [&](const char* file) {
        std::ifstream in(root / file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const std::string first = bytes("first.png");
    EXPECT_FALSE(first.empty());
    EXPECT_TRUE(first == bytes("after.png")) << "page 2 drawn after page 1 differs from page 2 drawn first";
    std::filesystem::remove_all(root);
}

}  // namespace
