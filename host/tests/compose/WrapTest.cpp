// Lines around the text wrap of page items above a frame: set beside a box or an object's shape
// on the sides the wrap asks, below a jump object, in the next column after a next-column wrap;
// and a frame whose wrap areas changed is composed again, one whose did not keeps its lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuiltInFonts.h"
#include "Composer.h"

namespace {

namespace compose = pagehost::compose;
namespace font = pagehost::font;

using Outline = std::vector<std::pair<double, double>>;

// Lintel Mono at 10 pt: 6 points a character, ascent 8, descent 2, leading 12.
compose::CharFormat Mono() {
    compose::CharFormat f;
    f.face = font::FindFace("Lintel Mono", "Regular");
    f.size = 10.0;
    return f;
}

std::u16string Words(int count) {
    std::u16string text;
    for (int i = 0; i < count; ++i) text += u"abcd ";
    return text;
}

Outline Box(double left, double top, double right, double bottom) {
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

compose::WrapArea Area(Outline outline, int32 kind = compose::WrapArea::kBesides,
                       int32 side = compose::WrapArea::kBothSides) {
    compose::WrapArea a;
    a.outline = std::move(outline);
    a.kind = kind;
    a.side = side;
    return a;
}

compose::FrameShape Shape(std::vector<compose::WrapArea> wraps, int32 columns = 1) {
    compose::FrameShape s;
    s.right = 300;
    s.bottom = 240;
    s.columns = columns;
    s.gutter = 0;
    s.wraps = std::move(wraps);
    return s;
}

// Where a line's text lies: from its origin to the end of its last run that holds ink (trailing
// spaces left out).
struct Piece {
    double left, right, baseline;
    int32 column;
};
std::vector<Piece> Pieces(const compose::WaxFrame& frame) {
    std::vector<Piece> out;
    for (const compose::WaxLine& l : frame.lines) {
        // Every character of the text sets 6 points; a line's last character is a space or a return.
        out.push_back({l.x, l.x + (l.length - 1) * 6.0, l.baseline, l.column});
    }
    return out;
}

bool Meets(const Piece& p, double left, double top, double right, double bottom) {
    return p.right > left + 1e-6 && p.left < right - 1e-6 && p.baseline + 2 > top && p.baseline - 8 < bottom;
}

// A box from x 100 to 200, y 50 to 100, in the frame's lines' way, as each kind and side of wrap
// takes it.
TEST(Wrap, LinesAreSetAroundTheAreaAsItsKindAndSideAsk) {
    struct Case {
        const char* what;
        compose::WrapArea area;
        bool left, right;  // text beside the box on that side
        bool under;        // text under the box's top in its x range before its bottom
    };
    const Outline box = Box(100, 50, 200, 100);
    const std::vector<Case> cases = {
        {"both sides", Area(box), true, true, false},
        {"left side", Area(box, compose::WrapArea::kBesides, compose::WrapArea::kLeftSide), true, false,
         false},
        {"right side", Area(box, compose::WrapArea::kBesides, compose::WrapArea::kRightSide), false, true,
         false},
        {"largest area",
         Area(Box(60, 50, 200, 100), compose::WrapArea::kBesides, compose::WrapArea::kLargestArea), false,
         true, false},
        {"jump object", Area(box, compose::WrapArea::kJump), false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        compose::StringSource source(Words(150), Mono());
        compose::Composer composer;
        composer.SetFrames({Shape({c.area})});
        composer.Recompose(source);
        bool left = false, right = false, below = false;
        double last = 0;
        for (const Piece& p : Pieces(composer.Frame(0))) {
            SCOPED_TRACE(p.baseline);
            EXPECT_FALSE(Meets(p, 100, 50, 200, 100)) << "text inside the wrap area";
            EXPECT_GE(p.baseline, last) << "lines go down";
            last = p.baseline;
            if (p.baseline - 8 < 100 && p.baseline + 2 > 50) {
                left = left || p.left < 100;
                right = right || p.right > 200;
            }
            below = below || (p.baseline - 8 >= 100 && p.left < 150 && p.right > 150);
        }
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
        EXPECT_TRUE(below) << "text goes on under the area";
        EXPECT_FALSE(composer.IsOverset());
    }
}

// An object's shape: a triangle standing on its base, its apex at (150, 40), its base from 80 to
// 220 at y 160. A line near the apex is set close to it, a line near the base far from it; none
// in it.
TEST(Wrap, LinesFollowAnObjectShape) {
    compose::StringSource source(Words(150), Mono());
    compose::Composer composer;
    compose::WrapArea triangle = Area({{150, 40}, {220, 160}, {80, 160}});
    triangle.offset = 4;
    composer.SetFrames({Shape({triangle})});
    composer.Recompose(source);
    double nearApex = 0, nearBase = 0;  // the gap around the shape at those lines
    for (size_t i = 0; i + 1 < composer.Frame(0).lines.size(); ++i) {
        const Piece a = Pieces(composer.Frame(0))[i];
        const Piece b = Pieces(composer.Frame(0))[i + 1];
        if (a.baseline != b.baseline) continue;
        // The shape's width over the line's band, from the base of the band (widest).
        const double y = std::min(160.0, a.baseline + 2 + 4);
        const double half = (y - 40) / 120 * 70;
        EXPECT_LE(a.right, 150 - half + 1e-6);
        EXPECT_GE(b.left, 150 + half - 1e-6);
        if (a.baseline < 70) nearApex = b.left - a.right;
        if (a.baseline > 140) nearBase = b.left - a.right;
    }
    EXPECT_GT(nearApex, 0);
    EXPECT_GT(nearBase, nearApex + 60) << "the gap widens with the shape";
}

// A next-column wrap ends the column at the first line that meets it; the text goes on at the
// top of the next column.
TEST(Wrap, ANextColumnWrapEndsTheColumn) {
    compose::StringSource source(Words(100), Mono());
    compose::Composer composer;
    composer.SetFrames({Shape({Area(Box(20, 100, 60, 120), compose::WrapArea::kNextColumn)}, 2)});
    composer.Recompose(source);
    double lastInFirst = 0, firstInSecond = 1e9;
    for (const Piece& p : Pieces(composer.Frame(0))) {
        if (p.column == 0) lastInFirst = std::max(lastInFirst, p.baseline);
        if (p.column == 1) firstInSecond = std::min(firstInSecond, p.baseline);
    }
    EXPECT_LE(lastInFirst + 2, 100.0);
    EXPECT_GT(lastInFirst, 80.0);
    EXPECT_EQ(firstInSecond, 8.0);
}

// A frame whose wrap areas moved is composed again, from that frame on; one whose areas did not
// change keeps its lines.
TEST(Wrap, AMovedAreaRecomposesItsFrameAlone) {
    compose::StringSource source(Words(30), Mono());
    compose::Composer composer;
    compose::FrameShape plain = Shape({});
    composer.SetFrames({plain, Shape({Area(Box(0, 0, 150, 30))})});
    composer.Recompose(source);
    EXPECT_EQ(composer.FirstDamagedFrame(), -1);
    composer.SetFrameShape(1, Shape({Area(Box(0, 0, 150, 30))}));
    EXPECT_EQ(composer.FirstDamagedFrame(), -1) << "the same areas";
    composer.SetFrameShape(0, Shape({Area(Box(0, 0, 150, 30))}));
    EXPECT_EQ(composer.FirstDamagedFrame(), 0);
    EXPECT_EQ(composer.Recompose(source), 1) << "the frame after starts where it did";
    const compose::WaxLine& first = composer.Frame(0).lines.at(0);
    EXPECT_GE(first.x, 150.0);
    EXPECT_EQ(composer.Frame(0).lines.at(0).baseline, 8.0);
}

}  // namespace
