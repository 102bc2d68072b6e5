// How the composer sets what runs and paragraphs ask: outline faces' own advances and kerning,
// case, tracking, horizontal scale, fractions, alignment and justification within the word
// spaces' minimum, and tabs at the default interval.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuiltInFonts.h"
#include "Composer.h"

namespace {

namespace compose = pagehost::compose;
namespace font = pagehost::font;

std::u16string U(const std::string& s) { return std::u16string(s.begin(), s.end()); }

// Lintel Mono advances every character 0.6 of the size: at 10 pt, 6 points a character.
compose::CharFormat Mono(double size = 10.0) {
    compose::CharFormat f;
    f.face = font::FindFace("Lintel Mono", "Regular");
    f.size = size;
    return f;
}

compose::FrameShape Shape(double width, double height) {
    compose::FrameShape s;
    s.right = width;
    s.bottom = height;
    return s;
}

// The width a one-line text sets in.
double SetWidth(const std::string& text, const compose::CharFormat& format) {
    compose::StringSource source(U(text), format);
    compose::Composer c;
    c.SetFrames({Shape(10000, 100)});
    c.Recompose(source);
    const compose::WaxLine& line = c.Frame(0).lines.at(0);
    return line.runs.back().x + line.runs.back().width;
}

TEST(OutlineFaces, AdvancesKerningAndFacesComeFromTheFontFiles) {
    const int32 sans = font::FindFamily("Liberation Sans");
    if (sans < 0) GTEST_SKIP() << "fonts-liberation is not installed";
    EXPECT_GE(sans, font::FamilyCount());
    EXPECT_EQ(font::FamilyName(sans), "Liberation Sans");
    ASSERT_EQ(font::FaceCount(sans), 4);
    const font::BuiltInFace* regular = font::Face(sans, 0);
    EXPECT_TRUE(regular->IsOutline());
    // Liberation Sans has Arial's advances: "i" 455 and "W" 1933 units of 2048.
    EXPECT_NEAR(regular->Advance(U'i'), 455.0 / 2048, 1e-6);
    EXPECT_NEAR(regular->Advance(U'W'), 1933.0 / 2048, 1e-6);
    // A typographic apostrophe is as narrow as the font draws it, not a fixed fraction.
    EXPECT_LT(regular->Advance(0x2019), 0.3);
    EXPECT_TRUE(regular->Covers(0x2019));
    EXPECT_FALSE(regular->Covers(0x4E00));
    EXPECT_EQ(regular->GlyphID(0x4E00), font::BuiltInFace::kMissingGlyph);
    EXPECT_TRUE(regular->HasGlyph(regular->GlyphID(U'A')));
    // A pair the font kerns sets closer than its advances.
    if (regular->HasFeature("kern")) {
        EXPECT_LT(regular->Kerning(U'A', U'V'), 0.0);
    }
    EXPECT_GT(font::Face(sans, 1)->Advance(U'r'), regular->Advance(U'r')) << "bold is wider";

    struct Case {
        const char* style;
        const char* face;
    };
    for (const Case& c :
         {Case{"Bold", "Bold"}, Case{"Italic", "Italic"}, Case{"Semibold Italic", "Bold Italic"},
          Case{"Black", "Bold"}, Case{"Light", "Regular"}, Case{"Oblique", "Italic"}}) {
        SCOPED_TRACE(c.style);
        EXPECT_EQ(font::FaceForStyle(sans, c.style)->Style(), c.face);
    }
    // A built-in family lacking the weight asked for keeps its regular face.
    EXPECT_EQ(font::FaceForStyle(font::FindFamily("Lintel Mono"), "Bold")->Style(), "Regular");
    EXPECT_EQ(font::FaceForStyle(-1, "Bold"), nullptr);
}

TEST(OutlineFaces, FamiliesTheHostLacksFallBackByDesign) {
    if (font::FindFamily("Liberation Serif") < 0) GTEST_SKIP() << "fonts-liberation is not installed";
    struct Case {
        const char* missing;
        const char* fallback;
    };
    for (const Case& c : {Case{"Minion Pro", "Liberation Serif"}, Case{"Times New Roman", "Liberation Serif"},
                          Case{"Helvetica", "Liberation Sans"}, Case{"Myriad Pro", "Liberation Sans"},
                          Case{"PT Sans Serif", "Liberation Sans"}, Case{"Courier New", "Liberation Mono"}}) {
        SCOPED_TRACE(c.missing);
        EXPECT_EQ(font::FallbackFamily(c.missing), c.fallback);
    }
}

TEST(Setting, CaseTrackingScaleAndFractions) {
    const compose::CharFormat plain = Mono();
    compose::CharFormat tracked = plain;
    tracked.tracking = 100;  // a tenth of an em after each character
    compose::CharFormat narrow = plain;
    narrow.horizontalScale = 0.5;
    EXPECT_DOUBLE_EQ(SetWidth("abcd", plain), 24.0);
    EXPECT_DOUBLE_EQ(SetWidth("abcd", tracked), 28.0);
    EXPECT_DOUBLE_EQ(SetWidth("abcd", narrow), 12.0);

    // Capitals are set where the face's capitals are wider than its lower case.
    compose::CharFormat orvel;
    orvel.size = 10.0;
    compose::CharFormat orvelCaps = orvel;
    orvelCaps.capitalization = 1;
    compose::CharFormat smallCaps = orvel;
    smallCaps.capitalization = 2;
    EXPECT_DOUBLE_EQ(SetWidth("Tree", orvelCaps), SetWidth("TREE", orvel));
    EXPECT_DOUBLE_EQ(SetWidth("Tree", smallCaps),
                     SetWidth("T", orvel) + compose::kSmallCapScale * SetWidth("REE", orvel));
    compose::RunSetter setter(orvelCaps);
    EXPECT_EQ(setter.Next(U'\u00e9').shown, U'\u00c9');

    // The figures of a fraction are smaller, the numerator raised, the slash a fraction slash.
    compose::CharFormat fraction = orvel;
    fraction.fraction = true;
    compose::RunSetter f(fraction);
    const compose::SetGlyph one = f.Next(U'1'), slash = f.Next(U'/'), two = f.Next(U'2');
    EXPECT_DOUBLE_EQ(one.size, 10.0 * compose::kFractionFigureScale);
    EXPECT_GT(one.rise, 0.0);
    EXPECT_EQ(slash.shown, U'\u2044');
    EXPECT_DOUBLE_EQ(two.size, one.size);
    EXPECT_DOUBLE_EQ(two.rise, 0.0);
}

// Every line of a paragraph as "x-end" of its ink (trailing spaces left out).
std::vector<std::string> Ink(const std::string& text, compose::Alignment alignment, double width) {
    compose::StringSource source(U(text), Mono());
    compose::ParagraphFormat para;
    para.alignment = alignment;
    source.SetParagraphFormat(0, para);
    compose::Composer c;
    c.SetFrames({Shape(width, 1000)});
    c.Recompose(source);
    std::vector<std::string> out;
    const std::u16string& s = source.String();
    for (const compose::WaxLine& l : c.Frame(0).lines) {
        int32 ink = l.length;
        while (ink > 0 && (s[static_cast<size_t>(l.start + ink - 1)] == u' ' ||
                           s[static_cast<size_t>(l.start + ink - 1)] == u'\r'))
            --ink;
        const int32 spaces =
            static_cast<int32>(std::count(s.begin() + l.start, s.begin() + l.start + ink, u' '));
        const double end = l.runs.front().x + ink * 6.0 + spaces * l.spaceExtra;
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%g-%g", l.runs.front().x, end);
        out.push_back(buffer);
    }
    return out;
}

TEST(Setting, AlignmentAndJustification) {
    using A = compose::Alignment;
    // "aaa bb cccc dd" in 60 points (ten characters): "aaa bb" and "cccc dd".
    const std::string text = "aaa bb cccc dd";
    struct Case {
        A alignment;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {A::kLeft, {"0-36", "0-42"}},
        {A::kCenter, {"12-48", "9-51"}},
        {A::kRight, {"24-60", "18-60"}},
        {A::kAwayFromSpine, {"24-60", "18-60"}},
        {A::kLeftJustified, {"0-60", "0-42"}},
        {A::kCenterJustified, {"0-60", "9-51"}},
        {A::kRightJustified, {"0-60", "18-60"}},
        {A::kFullyJustified, {"0-60", "0-60"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        EXPECT_EQ(Ink(text, c.alignment, 60.0), c.lines);
    }
    // Word spaces of a justified line shrink to keep a word whose last character overflows by
    // less than what they may give: "aaa bb ccc" is 60 points, in 58.8 it stays one line set
    // flush, left aligned it breaks.
    EXPECT_EQ(Ink("aaa bb ccc", A::kFullyJustified, 58.8), std::vector<std::string>({"0-58.8"}));
    EXPECT_EQ(Ink("aaa bb ccc", A::kLeft, 58.8).size(), 2U);
}

TEST(Setting, TabsStopAtTheDefaultInterval) {
    compose::StringSource source(U("ab\tc\tlonger text\td"), Mono());
    compose::Composer c;
    c.SetFrames({Shape(400, 100)});
    c.Recompose(source);
    const compose::WaxLine& line = c.Frame(0).lines.at(0);
    // "ab" ends at 12: the tab goes to 36; "c" ends at 42: to 72; "longer text" ends at 138: to 144.
    EXPECT_EQ(line.tabEnds, std::vector<double>({36.0, 72.0, 144.0}));
    EXPECT_DOUBLE_EQ(line.runs.back().x + line.runs.back().width, 150.0);
}

}  // namespace
