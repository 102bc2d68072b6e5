// How the composer sets what runs and paragraphs ask: outline faces' own advances and kerning,
// case, tracking, horizontal scale, fractions, alignment and justification within the word
// spacing's minimum and maximum, and tabs at the paragraph's stops or the default interval.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuiltInFonts.h"
#include "Composer.h"
#include "TabStops.h"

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
    ASSERT_EQ(font::FaceCount(sans), 8) << "four widths of the normal width, four narrow";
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
          Case{"Black", "Bold"}, Case{"Light", "Regular"}, Case{"Oblique", "Italic"},
          Case{"Condensed", "Narrow"}, Case{"Condensed Bold", "Narrow Bold"},
          Case{"SemiCondensed Italic", "Narrow Italic"}, Case{"Narrow Bold Italic", "Narrow Bold Italic"},
          Case{"Expanded", "Regular"}}) {
        SCOPED_TRACE(c.style);
        EXPECT_EQ(font::FaceForStyle(sans, c.style)->Style(), c.face);
    }
    // A width asked for is honoured where the family has it: narrow faces set narrower.
    EXPECT_LT(font::FaceForStyle(sans, "Condensed")->Advance(U'm'), regular->Advance(U'm'));
    EXPECT_EQ(font::FaceForStyle(sans, "Condensed")->Width(), -1);
    if (const int32 dejavu = font::FindFamily("DejaVu Sans"); dejavu >= 0)
        for (const Case& c : {Case{"Condensed", "Condensed"}, Case{"Condensed Bold", "Condensed Bold"},
                              Case{"Bold", "Bold"}, Case{"Book", "Book"}}) {
            SCOPED_TRACE(c.style);
            EXPECT_EQ(font::FaceForStyle(dejavu, c.style)->Style(), c.face);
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

// A line fits while its baseline lies inside the frame; its descent may reach below. Frames drawn
// tightly around one line, as packages have them (a folio, a headline, a date line, a 13-point
// frame for 12-point text), each hold their line, its baseline at the face's ascent.
TEST(Setting, AFrameDrawnAroundOneLineHoldsIt) {
    struct Case {
        const char* family;
        const char* style;
        double size, height, baseline;
    };
    for (const Case& c : {Case{"DejaVu Sans", "Condensed Bold", 9, 9.43, 8.35},
                          Case{"Liberation Sans", "Regular", 22, 24.37, 19.91},
                          Case{"Liberation Sans", "Regular", 12, 11.34, 10.86},
                          Case{"Liberation Serif", "Regular", 12, 13, 10.69}}) {
        SCOPED_TRACE(std::string(c.family) + " " + c.style);
        const font::BuiltInFace* face = font::FindFace(c.family, c.style);
        if (!face) GTEST_SKIP() << c.family << " is not installed";
        compose::CharFormat f;
        f.face = face;
        f.size = c.size;
        compose::StringSource text(U("Headline"), f);
        compose::Composer composer;
        compose::FrameShape shape = Shape(700, c.height);
        shape.firstBaselineOffset = 1;  // ascent
        composer.SetFrames({shape});
        composer.Recompose(text);
        ASSERT_EQ(composer.Frame(0).lines.size(), 1U);
        EXPECT_FALSE(composer.IsOverset());
        const compose::WaxLine& line = composer.Frame(0).lines[0];
        EXPECT_NEAR(line.baseline, c.baseline, 0.01);
        EXPECT_GT(line.baseline + line.descent, c.height) << "its descent reaches below the frame";
    }
}

// The frame's first-baseline option places the first baseline: the line's ascent, leading,
// capitals' height, x height or em box, or the minimum itself; never above the minimum. Lines
// after the first keep their leading from it.
TEST(Setting, FirstBaselineAsTheFramesOptionSays) {
    const font::BuiltInFace* face = font::FindFace("Liberation Serif", "Regular");
    if (!face) GTEST_SKIP() << "fonts-liberation is not installed";
    EXPECT_NEAR(face->CapHeight(), 0.65, 0.05) << "read from the font file";
    EXPECT_NEAR(face->XHeight(), 0.46, 0.05);
    compose::CharFormat f;
    f.face = face;
    f.size = 20;
    struct Case {
        int32 offset;
        double minimum, baseline;
    };
    const double ascent = face->Ascent() * 20;
    for (const Case& c : {Case{1, 0, ascent}, Case{0, 0, 24}, Case{2, 0, face->CapHeight() * 20},
                          Case{4, 0, face->XHeight() * 20},
                          Case{3, 0, 20 * face->Ascent() / (face->Ascent() + face->Descent())},
                          Case{5, 30, 30}, Case{5, 0, 0}, Case{1, 25, 25}, Case{4, 12, 12}}) {
        SCOPED_TRACE(std::to_string(c.offset) + " min " + std::to_string(c.minimum));
        compose::StringSource text(U("Hx\rsecond"), f);
        compose::Composer composer;
        compose::FrameShape shape = Shape(300, 200);
        shape.top = 10;
        shape.insetTop = 5;
        shape.firstBaselineOffset = c.offset;
        shape.firstBaselineMin = c.minimum;
        composer.SetFrames({shape});
        composer.Recompose(text);
        ASSERT_EQ(composer.Frame(0).lines.size(), 2U);
        EXPECT_NEAR(composer.Frame(0).lines[0].baseline, 15 + c.baseline, 1e-9);
        EXPECT_NEAR(composer.Frame(0).lines[1].baseline, 15 + c.baseline + 24, 1e-9);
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

// The text after each tab of a one-line paragraph starts where the stops say (column
// coordinates), and its ink ends where a right stop is.
struct TabCase {
    const char* name;
    std::string text;
    std::string tabs;  // the "Tabs" attribute's text
    double leftIndent, firstLineIndent;
    std::vector<double> starts;  // of the text after each tab
    double inkEnd;
};

TEST(Setting, TabStopsLeftCentreRightAndDecimal) {
    // Lintel Mono at 10 pt: 6 points a character.
    const std::vector<TabCase> cases = {
        {"left", "a\tbb", "Left 60 pt", 0, 0, {60}, 72},
        {"centre: centred on the stop", "a\tbb", "Center 60 pt", 0, 0, {54}, 66},
        {"right: flush at the stop", "a\tbb", "Right 60 pt", 0, 0, {48}, 60},
        {"right, too long to fit before it: the pen does not go back",
         "aaaa\tbbbbbbbbbbbb",
         "Right 60 pt",
         0,
         0,
         {24},
         96},
        {"decimal: the full stop on the stop", "a\t12.50", "Decimal 60 pt", 0, 0, {48}, 78},
        {"decimal on a comma", "a\t3,5 x", "Decimal 60 pt on \",\"", 0, 0, {54}, 84},
        {"decimal without its character: flush right", "a\t125", "Decimal 60 pt", 0, 0, {42}, 60},
        {"stops in order, then the default interval",
         "a\tbb\tc\td",
         "Right 60 pt; Left 100 pt",
         0,
         0,
         {48, 100, 108},
         114},
        {"a stop the pen passed is skipped", "aaaaaaaaaaaa\tb", "Left 30 pt; Left 90 pt", 0, 0, {90}, 96},
        {"stops count from the column, not the indent", "a\tb", "Left 60 pt", 20, 0, {60}, 66},
        {"the default interval counts from the column too", "a\tb", "", 10, 0, {36}, 42},
        {"a hanging first line stops at the left indent", "1.\tText", "", 30, -30, {30}, 54},
        {"... before a later stop", "1.\tText", "Left 50 pt", 30, -30, {30}, 54},
    };
    for (const TabCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        compose::StringSource source(U(tc.text), Mono());
        compose::ParagraphFormat para;
        ASSERT_TRUE(pagehost::text::ParseTabStops(tc.tabs, para.tabs));
        para.leftIndent = tc.leftIndent;
        para.firstLineIndent = tc.firstLineIndent;
        source.SetParagraphFormat(0, para);
        compose::Composer c;
        c.SetFrames({Shape(400, 100)});
        c.Recompose(source);
        ASSERT_EQ(c.Frame(0).lines.size(), 1U);
        const compose::WaxLine& line = c.Frame(0).lines[0];
        std::vector<double> starts;
        for (const double t : line.tabEnds) starts.push_back(line.x + t);
        EXPECT_EQ(starts, tc.starts);
        // The line's one run ends with the paragraph's return, which advances nothing.
        EXPECT_DOUBLE_EQ(line.x + line.runs.back().x + line.runs.back().width, tc.inkEnd);
    }
    // A run that starts inside a right stop's text moves with it.
    compose::StringSource source(U("a\tbbcc"), Mono());
    compose::CharFormat bigger = Mono();
    bigger.size = 20;
    source.SetCharFormat(4, 2, bigger);
    compose::ParagraphFormat para;
    ASSERT_TRUE(pagehost::text::ParseTabStops("Right 100 pt", para.tabs));
    source.SetParagraphFormat(0, para);
    compose::Composer c;
    c.SetFrames({Shape(400, 100)});
    c.Recompose(source);
    const compose::WaxLine& line = c.Frame(0).lines.at(0);
    ASSERT_EQ(line.runs.size(), 3U);  // "a\tbb", "cc" and the return
    // "bb" 12 and "cc" 24 wide end at 100.
    EXPECT_DOUBLE_EQ(line.tabEnds.at(0), 64.0);
    EXPECT_DOUBLE_EQ(line.runs[1].x, 76.0);
    EXPECT_DOUBLE_EQ(line.runs[1].x + line.runs[1].width, 100.0);
}

// The "Tabs" attribute's text read and written back.
TEST(Setting, TabStopsTextReadAndWritten) {
    using pagehost::text::TabStop;
    std::vector<TabStop> stops;
    ASSERT_TRUE(pagehost::text::ParseTabStops(
        "Right 144 pt; Left 36.5 pt leader \". \"; Decimal 200 pt on \";\" leader \"\\u2026\"", stops));
    ASSERT_EQ(stops.size(), 3U);
    EXPECT_EQ(stops[0].alignment, TabStop::kLeft);
    EXPECT_EQ(stops[0].position, 36.5);
    EXPECT_EQ(stops[0].leader, ". ");
    EXPECT_EQ(stops[1].alignment, TabStop::kRight);
    EXPECT_EQ(stops[2].alignOn, U';');
    EXPECT_EQ(stops[2].leader, "\\u2026");
    EXPECT_EQ(pagehost::text::FormatTabStops(stops),
              "Left 36.5 pt leader \". \"; Right 144 pt; Decimal 200 pt on \";\" leader \"\\u2026\"");
    TabStop comma;
    comma.alignment = TabStop::kDecimal;
    comma.alignOn = 0x00B7;
    comma.position = 12;
    ASSERT_TRUE(pagehost::text::ParseTabStops(pagehost::text::FormatTabStops({comma}), stops));
    EXPECT_EQ(stops, std::vector<TabStop>({comma}));
    // A leader holding quotes, backslashes or the stops' own separator reads back as it was.
    for (const char* leader : {"\"; ", "a\"b", "\\", "x\\", "\\\"", "\\u2026", "\"", "\"; Right 5 pt"}) {
        TabStop stop;
        stop.position = 20;
        stop.leader = leader;
        SCOPED_TRACE(pagehost::text::FormatTabStops({stop}));
        ASSERT_TRUE(pagehost::text::ParseTabStops(pagehost::text::FormatTabStops({stop}), stops));
        EXPECT_EQ(stops, std::vector<TabStop>({stop}));
    }
    // Positions on the coordinate limit are taken and written back whole.
    ASSERT_TRUE(pagehost::text::ParseTabStops("Left -1000000000 pt; Right 1000000000 pt", stops));
    EXPECT_EQ(pagehost::text::FormatTabStops(stops), "Left -1000000000 pt; Right 1000000000 pt");
    // Not such a list: the stops before the fault.
    for (const char* bad :
         {"Right", "Left 10 pt;Right 20 pt", "Up 10 pt", "Left ten pt", "Left 10 pt on \"\"",
          "Left 10 pt; Right 20", "Left 1e999 pt", "Left nan pt", "Left 1e308 pt", "Left -1e308 pt",
          "Right 1000000000.5 pt", "Sideways 5 pt", "Left 5 pt leader \"open"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(pagehost::text::ParseTabStops(bad, stops));
    }
    EXPECT_FALSE(pagehost::text::ParseTabStops("Left 10 pt; Right", stops));
    EXPECT_EQ(stops.size(), 1U);
}

// Word spaces are set at the desired spacing; a justified line may shrink them to the minimum
// to keep a word, and stretches them to the maximum, then its letters to theirs, and only then
// its word spaces beyond their maximum, so that it still ends flush.
TEST(Setting, WordSpacingWithinItsMinimumAndMaximum) {
    const auto compose = [](const std::string& text, const compose::ParagraphFormat& para, double width) {
        compose::StringSource source(U(text), Mono());
        source.SetParagraphFormat(0, para);
        compose::Composer c;
        c.SetFrames({Shape(width, 1000)});
        c.Recompose(source);
        return c.Frame(0).lines;
    };
    compose::ParagraphFormat wide;
    wide.desiredWordSpacing = 1.5;
    EXPECT_DOUBLE_EQ(SetWidth("aa bb", Mono()), 30.0);
    std::vector<compose::WaxLine> lines = compose("aa bb", wide, 400);
    EXPECT_DOUBLE_EQ(lines.at(0).runs.back().x + lines.at(0).runs.back().width, 33.0) << "a space 150 %";
    EXPECT_DOUBLE_EQ(lines.at(0).wordSpacing, 1.5);

    // "aaa bb ccc" is 60 points: in 58.8 a justified line keeps "ccc" when its spaces may shrink
    // by a tenth (1.2 points), not when they may not shrink.
    compose::ParagraphFormat justified;
    justified.alignment = compose::Alignment::kLeftJustified;
    justified.minimumWordSpacing = 0.8;
    EXPECT_EQ(compose("aaa bb ccc x", justified, 58.8).size(), 2U);
    EXPECT_NEAR(compose("aaa bb ccc x", justified, 58.8).at(0).spaceExtra, -0.6, 1e-9);
    justified.minimumWordSpacing = 1.0;
    EXPECT_EQ(compose("aaa bb ccc x", justified, 58.8).at(0).length, 7);

    // "aaa bb" (36 points, one space, five letters) justified in 60: 24 points to share.
    struct Case {
        double maximumWord, maximumLetter, spaceExtra, letterExtra;
    };
    for (const Case& k : {Case{1.33, 0.0, 24.0, 0.0}, Case{1.5, 1.0, 3.0, 5.25}, Case{1.5, 0.5, 12.0, 3.0},
                          Case{5.0, 1.0, 24.0, 0.0}}) {
        SCOPED_TRACE(k.maximumWord * 100 + k.maximumLetter);
        justified.maximumWordSpacing = k.maximumWord;
        justified.maximumLetterSpacing = k.maximumLetter;
        lines = compose("aaa bb cccc dd", justified, 60);
        ASSERT_EQ(lines.size(), 2U);
        EXPECT_NEAR(lines[0].spaceExtra, k.spaceExtra, 1e-9);
        EXPECT_NEAR(lines[0].letterExtra, k.letterExtra, 1e-9);
        // Flush: five letters, one space, four gaps between letters.
        EXPECT_NEAR(6 * 6 + lines[0].spaceExtra + 4 * lines[0].letterExtra, 60.0, 1e-9);
        EXPECT_EQ(lines[1].letterExtra, 0.0) << "the last line is not justified";
    }
}

}  // namespace
