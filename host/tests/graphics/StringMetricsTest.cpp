// Interface font metrics, measuring and shortening: the numbers every custom view's layout
// depends on.
#include <gtest/gtest.h>

#include "IInterfaceColors.h"
#include "InterfaceFonts.h"
#include "StringDrawing.h"

using pagehost::graphics::LookUpInterfaceFont;

namespace {

// One measuring row: a font ID, a UTF-16 text and its expected width in points.
struct MeasureCase {
    int32 font;
    const char16_t* text;
    double width;
};

// Each expected width is the point size times the sum of per-glyph advance fractions. For "Name"
// in the 11-point control font: 11 * (0.68 + 0.52 + 0.86 + 0.52) = 28.38. A font ID that is not
// known measures 0.
TEST(StringMetrics, WidthsFollowTheAdvanceTable) {
    const MeasureCase cases[] = {
        {kControlFontId, u"", 0.0},
        {kControlFontId, u"Name", 11 * (0.68 + 0.52 + 0.86 + 0.52)},
        {kControlFontId, u"il.", 11 * 3 * 0.28},
        {kDialogSmallFontId, u"2024", 10 * 4 * 0.56},
        {kDialogSmallBoldFontId, u"2024", 10 * 4 * 0.56 * 1.08},  // bold is wider
        {kPaletteSmallFontId, u"a b", 8 * (0.52 + 0.28 + 0.52)},
        {kControlFontId, u"\u00E9\u4E2D", 11 * (0.6 + 1.0)},  // accented Latin, then CJK
        {kControlFontId, u"\U0001F600", 11 * 0.6},            // a surrogate pair is one glyph
        {0x7777, u"anything", 0.0},                           // unknown font
    };
    // The 1e-9 tolerance absorbs rounding in the summation but still catches any single wrong
    // advance.
    for (const MeasureCase& c : cases) {
        EXPECT_NEAR(
            StringUtils::PMMeasureString(PMString(std::u16string(c.text)), LookUpInterfaceFont(c.font))
                .ToDouble(),
            c.width, 1e-9)
            << "font 0x" << std::hex << c.font;
    }
}

TEST(StringMetrics, FontsAreKnownByTheirIDs) {
    // The lookup returns a value even for an ID that is not known, so callers must check IsValid.
    EXPECT_FALSE(LookUpInterfaceFont(0).IsValid());
    InterfaceFontInfo title = LookUpInterfaceFont(kTitleFontId);
    EXPECT_TRUE(title.IsValid());
    EXPECT_TRUE(title.IsBold());
    EXPECT_EQ(title.GetPointSize(), 13.0);
    // Ascent is 0.8 of the point size: 10.4 for the 13-point title font.
    EXPECT_EQ(title.GetAscent(), 13.0 * 0.8);
    // The IDs the plug-ins name all exist.
    for (int32 id : {0x101, 0x102, 0x107, 0x108, 0x109, 0x10A, 0x10C})
        EXPECT_TRUE(LookUpInterfaceFont(id).IsValid());
}

struct EllipsisCase {
    const char16_t* text;
    double maxWidth;
    int32 style;
    const char16_t* expected;
};

TEST(StringMetrics, EllipsizingKeepsWhatFitsWithTheEllipsis) {
    // Control font: "a" is 5.72 wide, "…" 11.
    const EllipsisCase cases[] = {
        {u"aaaa", 22.88, kEllipsizeEnd, u"aaaa"},            // fits exactly
        {u"aaaa", 22.0, kEllipsizeEnd, u"a\u2026"},          // 11 + 2 * 5.72 = 22.44 > 22: one a
        {u"aaaa", 22.5, kEllipsizeEnd, u"aa\u2026"},         // 22.44 fits
        {u"abcd", 22.5, kEllipsizeBeginning, u"\u2026cd"},   //
        {u"abcdef", 28.2, kEllipsizeMiddle, u"ab\u2026f"},   // start first: 3 * 5.72 + 11 fits, 4 do not
        {u"aaaa", 10.0, kEllipsizeEnd, u""},                 // not even the ellipsis fits
        {u"aaaa", 11.0, kEllipsizeEnd, u"\u2026"},           //
        {u"aaaa", 5.0, kNoEllipsis, u"aaaa"},                // never shortened
        {u"a\U0001F600b", 18.0, kEllipsizeEnd, u"a\u2026"},  // the pair is not split
    };
    // All rows use the control font, where "a" advances 11 * 0.52 = 5.72 and the ellipsis 11.
    const InterfaceFontInfo font = LookUpInterfaceFont(kControlFontId);
    for (const EllipsisCase& c : cases) {
        PMString out =
            StringUtils::PMEllipsizeString(PMString(std::u16string(c.text)), c.maxWidth, font, c.style);
        EXPECT_EQ(out.GetUTF16(), std::u16string(c.expected))
            << PMString(std::u16string(c.text)).GetUTF8String() << " in " << c.maxWidth;
        // Every shortening style must produce text that measures within maxWidth. kNoEllipsis is
        // exempt because it returns the text whole, even when it is 22.88 wide against 5.
        if (c.style != kNoEllipsis) {
            EXPECT_LE(StringUtils::PMMeasureString(out, font).ToDouble(), c.maxWidth + 1e-9);
        }
    }
}

// Indexes outside the table, both -1 and kInterfaceColorCount itself, come back black, the same as
// kInterfaceText.
TEST(InterfaceColorTable, UnknownIndexesAreBlack) {
    EXPECT_EQ(pagehost::graphics::InterfaceColor(kInterfaceText), (RGBColor{0, 0, 0}));
    EXPECT_EQ(pagehost::graphics::InterfaceColor(kInterfaceControlLightEdge), (RGBColor{1, 1, 1}));
    EXPECT_EQ(pagehost::graphics::InterfaceColor(-1), (RGBColor{0, 0, 0}));
    EXPECT_EQ(pagehost::graphics::InterfaceColor(kInterfaceColorCount), (RGBColor{0, 0, 0}));
}

}  // namespace
