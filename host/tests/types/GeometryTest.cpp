/*
 * Unit tests for the host's geometry and list value types: PMReal compares with a tolerance but
 * computes exactly, PMMatrix transforms, inverts and bounds rectangles, PMRect moves and combines,
 * RangeData orders and clips its ends, and UIDList and K2Vector find and remove entries. Every
 * test builds its own values, so tests share no state and can run in any order. Table-driven tests
 * loop over their rows and stream the inputs into each failure message, or name them with
 * SCOPED_TRACE, so a failing row can be identified.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>

#include "K2Vector.h"
#include "PMMatrix.h"
#include "PMReal.h"
#include "RangeData.h"
#include "UIDList.h"

namespace {

// The rows mark where the tolerance lies near 1.0: differences of 5e-9 and 9.9e-9 compare equal,
// but 2e-8 does not. 0.1 + 0.2 differs from 0.3 by about 5.6e-17, so the two compare equal.
TEST(PMRealTolerance, ComparisonsTable) {
    const struct {
        double a;
        double b;
        bool eq;
        bool lt;
        bool gt;
    } cases[] = {
        {1.0, 1.0, true, false, false},          {1.0, 1.0 + 5e-9, true, false, false},
        {1.0, 1.0 - 9.9e-9, true, false, false}, {1.0, 1.0 + 2e-8, false, true, false},
        {1.0 + 2e-8, 1.0, false, false, true},   {0.1 + 0.2, 0.3, true, false, false},
        {-1e-9, 1e-9, true, false, false},       {12.0, 12.5, false, true, false},
    };
    for (const auto& c : cases) {
        const PMReal a(c.a), b(c.b);
        EXPECT_EQ(a == b, c.eq) << c.a << " vs " << c.b;
        EXPECT_EQ(a != b, !c.eq) << c.a << " vs " << c.b;
        EXPECT_EQ(a < b, c.lt) << c.a << " vs " << c.b;
        EXPECT_EQ(a > b, c.gt) << c.a << " vs " << c.b;
        // <= and >= are checked as the negations of > and <. Within the tolerance, both therefore
        // hold together with ==, so comparing raw doubles would fail the 1.0 vs 1.0 + 5e-9 row.
        EXPECT_EQ(a <= b, !c.gt) << c.a << " vs " << c.b;
        EXPECT_EQ(a >= b, !c.lt) << c.a << " vs " << c.b;
    }
}

TEST(PMRealTolerance, ArithmeticKeepsFullPrecision) {
    // The tolerance is for comparing, not for computing: sums of tiny steps add up.
    PMReal sum;
    // A thousand steps of 1e-9 must add up to 1e-6 within 1e-15. If += snapped small values to
    // zero under the tolerance, the sum would stay 0.
    for (int i = 0; i < 1000; ++i) sum += 1e-9;
    EXPECT_NEAR(ToDouble(sum), 1e-6, 1e-15);
    // 10 * 0.3 - 1.0 lands within a few ulps of 2.0, and EXPECT_DOUBLE_EQ allows up to 4 ulps.
    EXPECT_DOUBLE_EQ((PMReal(10) * 0.3 - 1.0).ToDouble(), 2.0);
}

TEST(GeometryMatrix, TranslateScaleInvertAndBounds) {
    PMMatrix m;
    m.Translate(5, 7);
    EXPECT_EQ(m.Transform(PMPoint(0, 0)), PMPoint(5, 7));
    // The scale also applies to the translated point: (1,1) goes to (6,8) and then to (12,24). The
    // origin's image (5,7) becomes the new translation (10,21).
    m.Scale(2, 3);  // applied after the translation
    EXPECT_EQ(m.Transform(PMPoint(1, 1)), PMPoint(12, 24));
    EXPECT_EQ(m.GetXTranslation(), PMReal(10));
    EXPECT_EQ(m.GetYTranslation(), PMReal(21));

    PMMatrix inverse = m;
    // Invert works on a copy, so m stays available for the round trip and for the check that m
    // concatenated with its inverse is the identity.
    ASSERT_TRUE(inverse.Invert());
    EXPECT_EQ(inverse.Transform(m.Transform(PMPoint(-3, 4.5))), PMPoint(-3, 4.5));
    PMMatrix product = m;
    product.Concat(inverse);
    EXPECT_TRUE(product.IsIdentity());

    // With b, c and d all zero, the determinant is 0, so Invert returns false and must leave the
    // matrix exactly as it was.
    PMMatrix flat(1, 0, 0, 0, 0, 0);
    EXPECT_FALSE(flat.Invert());
    EXPECT_EQ(flat, PMMatrix(1, 0, 0, 0, 0, 0));

    const PMMatrix quarterTurn(0, 1, -1, 0, 0, 0);  // (x, y) -> (-y, x)
    // The corners (0,0), (10,0), (0,20) and (10,20) map to (0,0), (0,10), (-20,0) and (-20,10).
    // Their bounds are left -20, top 0, right 0 and bottom 10.
    EXPECT_EQ(quarterTurn.Transform(PMRect(0, 0, 10, 20)), PMRect(-20, 0, 0, 10));
}

// A rectangle's bounds under a matrix are its four corners' as points, to the last bit: kept
// bounds are compared with bounds measured again, and owner pages decided on edges.
TEST(GeometryMatrix, RectBoundsAreTheCornersToTheBit) {
    const double c = std::cos(0.7), s = std::sin(0.7);
    const double inf = std::numeric_limits<double>::infinity();
    // The matrices cover identity, translation, rotation, a half turn with a negative-zero
    // translation, shear, very large translations, a degenerate matrix with signed zeros, and
    // infinite and NaN translations.
    const PMMatrix matrices[] = {
        PMMatrix(),
        PMMatrix(1, 0, 0, 1, 612.1, -36.3),
        PMMatrix(c, s, -s, c, 0.1, 0.2),
        PMMatrix(-1, 0, 0, -1, -0.0, 0),
        PMMatrix(2.5, 0, 0.4, 0.3333333333333333, 1e-9, 7),
        PMMatrix(0, 1, -1, 0, 1e12, -1e12),
        PMMatrix(-0.0, -0.0, 0, 1, 0, 0),
        PMMatrix(1, 0, 0, 1, inf, 0),
        PMMatrix(1, 0, 0, 1, 0, std::nan("")),
    };
    // The rects include a zero-size one, edges of signed zero, and one given with left > right and
    // top > bottom.
    const PMRect rects[] = {PMRect(0, 0, 10, 20), PMRect(-0.0, -5.5, 540.25, 0.0), PMRect(0.1, 0.2, 0.3, 0.4),
                            PMRect(7, 7, 7, 7), PMRect(30, 40, 10, 20)};
    // Comparing bit patterns tells -0.0 from 0.0 and makes a NaN equal to an identical NaN. Plain
    // == would merge the zeros and fail every NaN.
    auto bits = [](double v) {
        uint64_t b;
        std::memcpy(&b, &v, sizeof b);
        return b;
    };
    for (size_t m = 0; m < std::size(matrices); ++m) {
        for (size_t r = 0; r < std::size(rects); ++r) {
            const PMRect& rect = rects[r];
            const PMMatrix& matrix = matrices[m];
            // The corner order is left-top, right-top, left-bottom, right-bottom. Transform(rect)
            // must visit the corners in the same order to give the same bits.
            const PMPoint corners[4] = {
                matrix.Transform(rect.LeftTop()), matrix.Transform(PMPoint(rect.Right(), rect.Top())),
                matrix.Transform(PMPoint(rect.Left(), rect.Bottom())), matrix.Transform(rect.RightBottom())};
            // Min and max start from the first corner and only replace a value on a strict < or >.
            // Both comparisons are false for NaN, and the first value wins between -0.0 and 0.0,
            // so the expected bounds depend on this order.
            double left = corners[0].X().GetValue(), right = left;
            double top = corners[0].Y().GetValue(), bottom = top;
            for (const PMPoint& p : corners) {
                const double x = p.X().GetValue(), y = p.Y().GetValue();
                if (x < left) left = x;
                if (x > right) right = x;
                if (y < top) top = y;
                if (y > bottom) bottom = y;
            }
            const PMRect got = matrix.Transform(rect);
            // The trace names the matrix and rect index, since one failing pair otherwise looks
            // like any other.
            SCOPED_TRACE("matrix " + std::to_string(m) + ", rect " + std::to_string(r));
            EXPECT_EQ(bits(got.Left().GetValue()), bits(left));
            EXPECT_EQ(bits(got.Top().GetValue()), bits(top));
            EXPECT_EQ(bits(got.Right().GetValue()), bits(right));
            EXPECT_EQ(bits(got.Bottom().GetValue()), bits(bottom));
        }
    }
}

TEST(GeometryRect, MoveIntersectAndContain) {
    PMRect r(10, 20, 110, 70);
    // MoveTo keeps the size, so the 100 by 50 rect ends up at the origin.
    r.MoveTo(0, 0);
    EXPECT_EQ(r, PMRect(0, 0, 100, 50));
    // Contains includes the right and bottom edges: (100,50) is inside, but 100.1 is not.
    EXPECT_TRUE(r.Contains(PMPoint(100, 50)));
    EXPECT_FALSE(r.Contains(PMPoint(100.1, 50)));
    EXPECT_TRUE(r.Intersects(PMRect(99, 49, 200, 200)));
    EXPECT_FALSE(r.Intersects(PMRect(100, 0, 200, 50)));  // touching edges share no area
    EXPECT_EQ(r.Union(PMRect(-5, 10, 20, 60)), PMRect(-5, 0, 100, 60));
    // The two-point constructor orders the coordinates, so the result always has left <= right and
    // top <= bottom.
    EXPECT_EQ(PMRect(PMPoint(5, 9), PMPoint(1, 2)), PMRect(1, 2, 5, 9));
}

TEST(TextRange, OrderedEndsAndClipping) {
    // RangeData stores its ends in order, so (9,4) becomes 4..9 with length 5.
    const RangeData reversed(9, 4);
    EXPECT_EQ(reversed.Start(), 4);
    EXPECT_EQ(reversed.End(), 9);
    EXPECT_EQ(reversed.Length(), 5);

    // ClipTo cuts a range to [lo, hi]. A range wholly above collapses to a caret at hi, one wholly
    // below to a caret at lo, and a partial overlap keeps only the overlap.
    const struct {
        RangeData range;
        int32 lo, hi;
        RangeData expected;
    } cases[] = {
        {RangeData(2, 8), 0, 10, RangeData(2, 8)},
        {RangeData(2, 8), 4, 6, RangeData(4, 6)},
        {RangeData(12, 20), 0, 10, RangeData::Caret(10)},
        {RangeData(-5, -1), 0, 10, RangeData::Caret(0)},
    };
    for (const auto& c : cases) {
        RangeData r = c.range;
        r.ClipTo(c.lo, c.hi);
        EXPECT_EQ(r, c.expected) << c.range.Start() << ".." << c.range.End();
    }
}

TEST(ObjectLists, UIDListKeepsOneDatabase) {
    // The two pointers are built from integers only to get two distinct database values for the
    // list to compare.
    auto* db1 = reinterpret_cast<IDataBase*>(0x1000);
    auto* db2 = reinterpret_cast<IDataBase*>(0x2000);
    UIDList list;
    EXPECT_EQ(list.GetDataBase(), nullptr);
    // The first appended ref fixes the list's database. A ref from another database is refused
    // with false and is not added, so UID 8 is never found.
    EXPECT_TRUE(list.Append(UIDRef(db1, UID(7))));
    EXPECT_EQ(list.GetDataBase(), db1);
    EXPECT_FALSE(list.Append(UIDRef(db2, UID(8))));
    // A plain UID joins the list's database. Inserting at 0 gives the order 3, 7, 9, which is why
    // 9 is at index 2.
    list.Append(UID(9));
    list.Insert(UID(3), 0);
    EXPECT_EQ(list.Length(), 3);
    EXPECT_EQ(list.Location(UID(9)), 2);
    EXPECT_EQ(list.Location(UID(8)), -1);
    EXPECT_EQ(list.GetRef(1), UIDRef(db1, UID(7)));
    // Index 3 is one past the end, and -1 is before the start. Both give the invalid entry instead
    // of reading outside the list.
    EXPECT_EQ(list.At(3), kInvalidUID);  // outside: no entry, no crash
    EXPECT_EQ(list.GetRef(-1), UIDRef::gNull);
    list.Remove(0);
    EXPECT_EQ(list.First(), UID(7));

    // After Remove(0) the list holds 7, 9. The copy keeps both entries even after the original is
    // cleared.
    const UIDList copy = list;  // a value: copies do not share entries
    list.Clear();
    EXPECT_EQ(copy.Length(), 2);
    EXPECT_TRUE(UIDRef::gNull.IsNull());
}

TEST(ObjectLists, K2VectorLocationAndRemove) {
    K2Vector<int32> v{5, 6, 7, 6};
    EXPECT_EQ(v.Length(), 4);
    // Location returns the first match, so the duplicated 6 is found at index 1.
    EXPECT_EQ(v.Location(6), 1);
    EXPECT_EQ(v.Location(9), -1);
    v.Remove(1);
    // Index 10 is out of range, so Remove leaves the vector as 5, 7, 6.
    v.Remove(10);
    EXPECT_EQ(v, (K2Vector<int32>{5, 7, 6}));
}

}  // namespace
