// The built-in font library. The families differ where the plug-ins' behaviour depends on the
// font: OpenType with fractions, precomposed fractions only, no fraction slashes, no super- and
// subscript digits, and a bitmap font that font lists leave out. Glyph IDs are positions in the
// face's coverage, so they are stable and every face answers the same missing glyph.
#include "font/BuiltInFonts.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <mutex>
#include <vector>

#include "font/TrueTypeMetrics.h"
#include "graphics/InterfaceFonts.h"
#include "run/RunParts.h"

namespace pagehost::font {

// An inclusive range of code points. {0, 0} ends a gap list, so 0 itself can never be a gap.
struct Range {
    UTF32TextChar first, last;
};

// A compile-time description of a built-in face. The face keeps a pointer to it, which stays valid
// because every spec used lives in the static table below.
struct BuiltInFace::Spec {
    const char* family;
    const char* style;
    int32 technology;
    bool openType;
    const char* const* features;
    const Range* gaps;  // code points of the common coverage this face lacks; {0, 0} ends
    double width;       // advances are the interface table's times this; 0: monospaced 0.6
    bool bold, italic;
    double ascent, descent;
};

namespace {

// What every face covers, less its own gaps: ASCII, Latin-1, general punctuation (hair space,
// fraction slash), super- and subscripts, number forms (the precomposed fractions), the minus
// and division slash.
constexpr Range kCoverage[] = {{0x20, 0x7E},     {0xA0, 0xFF},     {0x2000, 0x206F},
                               {0x2070, 0x209F}, {0x2150, 0x215F}, {0x2212, 0x2215}};

// Feature tag lists end in a null pointer, where HasFeature stops walking them.
constexpr const char* kFractionFeatures[] = {"frac", "kern", "liga", nullptr};
constexpr const char* kPlainFeatures[] = {"kern", nullptr};
constexpr const char* kNoFeatures[] = {nullptr};

constexpr Range kNoGaps[] = {{0, 0}};
constexpr Range kNoFractionSlashes[] = {{0x2044, 0x2044}, {0x2215, 0x2215}, {0, 0}};
constexpr Range kNoSuperSubDigits[] = {{0xB2, 0xB3}, {0xB9, 0xB9}, {0x2070, 0x209F}, {0, 0}};
// Removes everything past ASCII, so this face covers only 0x20 to 0x7E.
constexpr Range kAsciiOnly[] = {{0xA0, 0xFF}, {0x2000, 0x2215}, {0, 0}};

// The first face of each family is its regular one, which IsRegularStyleName and FaceForStyle's
// last resort rely on. Faces of a family must stand together, because Families() starts a new
// family whenever the name changes.
constexpr BuiltInFace::Spec kFaces[] = {
    {"Orvel Pro", "Regular", 2, true, kFractionFeatures, kNoGaps, 1.0, false, false, 0.8, 0.2},
    {"Orvel Pro", "Italic", 2, true, kFractionFeatures, kNoGaps, 1.0, false, true, 0.8, 0.2},
    {"Orvel Pro", "Bold", 2, true, kFractionFeatures, kNoGaps, 1.0, true, false, 0.8, 0.2},
    {"Orvel Pro", "Bold Italic", 2, true, kFractionFeatures, kNoGaps, 1.0, true, true, 0.8, 0.2},
    {"Tamsin", "Regular", 1, false, kNoFeatures, kNoGaps, 0.95, false, false, 0.78, 0.22},
    {"Tamsin", "Bold", 1, false, kNoFeatures, kNoGaps, 0.95, true, false, 0.78, 0.22},
    {"Brask", "Roman", 0, false, kNoFeatures, kNoFractionSlashes, 1.05, false, false, 0.75, 0.25},
    {"Brask", "Bold", 0, false, kNoFeatures, kNoFractionSlashes, 1.05, true, false, 0.75, 0.25},
    {"Lintel Mono", "Regular", 2, true, kPlainFeatures, kNoSuperSubDigits, 0.0, false, false, 0.8, 0.2},
    {"Quill Bitmap", "Regular", 3, false, kNoFeatures, kAsciiOnly, 1.0, false, false, 0.8, 0.2},
};

// Bold built-in faces set each advance 8% wider than the regular face.
constexpr double kBoldWidening = 1.08;
// The advance given for a character that a built-in face does not cover.
constexpr double kMissingAdvance = 0.5;

bool InGaps(const Range* gaps, UTF32TextChar c) {
    for (; gaps->first != 0; ++gaps) {
        if (c >= gaps->first && c <= gaps->last) return true;
    }
    return false;
}

// The built-in faces are made once for the process and shared by every run, unlike the outline
// families, which each run reads for itself.
const std::vector<BuiltInFace>& Faces() {
    static const std::vector<BuiltInFace> faces = [] {
        std::vector<BuiltInFace> all;
        for (const BuiltInFace::Spec& s : kFaces) all.emplace_back(s);
        return all;
    }();
    return faces;
}

// Family names in table order, one per run of equal names, so the five built-in families get
// indices 0 to 4.
std::vector<std::string> Families() {
    std::vector<std::string> names;
    for (const BuiltInFace::Spec& s : kFaces) {
        if (names.empty() || names.back() != s.family) names.emplace_back(s.family);
    }
    return names;
}

const std::vector<std::string>& FamilyNames() {
    static const std::vector<std::string> names = Families();
    return names;
}

// The outline families: fonts installed with the host (the Debian packages fonts-liberation,
// fonts-dejavu-core and fonts-dejavu-extra), read from their files the first time a family is
// named. A family whose regular file is missing is not there; a face whose file is missing is
// left out.
struct OutlineFile {
    const char* family;
    const char* style;
    const char* file;
    bool bold, italic;
    /// The face's width (BuiltInFace::Width) and the family its file names for drawing it, when
    /// that is not the family's own (the narrow and condensed files name their width).
    int32 width = 0;
    const char* drawn = nullptr;
};

constexpr OutlineFile kOutlineFiles[] = {
    {"Liberation Sans", "Regular", "liberation/LiberationSans-Regular.ttf", false, false},
    {"Liberation Sans", "Bold", "liberation/LiberationSans-Bold.ttf", true, false},
    {"Liberation Sans", "Italic", "liberation/LiberationSans-Italic.ttf", false, true},
    {"Liberation Sans", "Bold Italic", "liberation/LiberationSans-BoldItalic.ttf", true, true},
    {"Liberation Sans", "Narrow", "liberation/LiberationSansNarrow-Regular.ttf", false, false, -1,
     "Liberation Sans Narrow"},
    {"Liberation Sans", "Narrow Bold", "liberation/LiberationSansNarrow-Bold.ttf", true, false, -1,
     "Liberation Sans Narrow"},
    {"Liberation Sans", "Narrow Italic", "liberation/LiberationSansNarrow-Italic.ttf", false, true, -1,
     "Liberation Sans Narrow"},
    {"Liberation Sans", "Narrow Bold Italic", "liberation/LiberationSansNarrow-BoldItalic.ttf", true, true,
     -1, "Liberation Sans Narrow"},
    {"Liberation Serif", "Regular", "liberation/LiberationSerif-Regular.ttf", false, false},
    {"Liberation Serif", "Bold", "liberation/LiberationSerif-Bold.ttf", true, false},
    {"Liberation Serif", "Italic", "liberation/LiberationSerif-Italic.ttf", false, true},
    {"Liberation Serif", "Bold Italic", "liberation/LiberationSerif-BoldItalic.ttf", true, true},
    {"Liberation Mono", "Regular", "liberation/LiberationMono-Regular.ttf", false, false},
    {"Liberation Mono", "Bold", "liberation/LiberationMono-Bold.ttf", true, false},
    {"Liberation Mono", "Italic", "liberation/LiberationMono-Italic.ttf", false, true},
    {"Liberation Mono", "Bold Italic", "liberation/LiberationMono-BoldItalic.ttf", true, true},
    {"DejaVu Sans", "Book", "dejavu/DejaVuSans.ttf", false, false},
    {"DejaVu Sans", "Bold", "dejavu/DejaVuSans-Bold.ttf", true, false},
    {"DejaVu Sans", "Oblique", "dejavu/DejaVuSans-Oblique.ttf", false, true},
    {"DejaVu Sans", "Bold Oblique", "dejavu/DejaVuSans-BoldOblique.ttf", true, true},
    {"DejaVu Sans", "Condensed", "dejavu/DejaVuSansCondensed.ttf", false, false, -1, "DejaVu Sans Condensed"},
    {"DejaVu Sans", "Condensed Bold", "dejavu/DejaVuSansCondensed-Bold.ttf", true, false, -1,
     "DejaVu Sans Condensed"},
    {"DejaVu Sans", "Condensed Oblique", "dejavu/DejaVuSansCondensed-Oblique.ttf", false, true, -1,
     "DejaVu Sans Condensed"},
    {"DejaVu Sans", "Condensed Bold Oblique", "dejavu/DejaVuSansCondensed-BoldOblique.ttf", true, true, -1,
     "DejaVu Sans Condensed"},
    {"DejaVu Serif", "Book", "dejavu/DejaVuSerif.ttf", false, false},
    {"DejaVu Serif", "Bold", "dejavu/DejaVuSerif-Bold.ttf", true, false},
    {"DejaVu Serif", "Italic", "dejavu/DejaVuSerif-Italic.ttf", false, true},
    {"DejaVu Serif", "Bold Italic", "dejavu/DejaVuSerif-BoldItalic.ttf", true, true},
    {"DejaVu Serif", "Condensed", "dejavu/DejaVuSerifCondensed.ttf", false, false, -1,
     "DejaVu Serif Condensed"},
    {"DejaVu Serif", "Condensed Bold", "dejavu/DejaVuSerifCondensed-Bold.ttf", true, false, -1,
     "DejaVu Serif Condensed"},
    {"DejaVu Serif", "Condensed Italic", "dejavu/DejaVuSerifCondensed-Italic.ttf", false, true, -1,
     "DejaVu Serif Condensed"},
    {"DejaVu Serif", "Condensed Bold Italic", "dejavu/DejaVuSerifCondensed-BoldItalic.ttf", true, true, -1,
     "DejaVu Serif Condensed"},
    {"DejaVu Sans Mono", "Book", "dejavu/DejaVuSansMono.ttf", false, false},
    {"DejaVu Sans Mono", "Bold", "dejavu/DejaVuSansMono-Bold.ttf", true, false},
    {"DejaVu Sans Mono", "Oblique", "dejavu/DejaVuSansMono-Oblique.ttf", false, true},
    {"DejaVu Sans Mono", "Bold Oblique", "dejavu/DejaVuSansMono-BoldOblique.ttf", true, true},
};
constexpr const char* kOutlineFolder = "/usr/share/fonts/truetype/";
constexpr const char* kOutlineFamilies[] = {"Liberation Sans", "Liberation Serif", "Liberation Mono",
                                            "DejaVu Sans",     "DejaVu Serif",     "DejaVu Sans Mono"};
// Outline families take library indices after the built-in ones, in this order. With five built-in
// families, index 5 is the first outline family and index 10 the last.
constexpr int32 kOutlineFamilyCount = static_cast<int32>(std::size(kOutlineFamilies));

// Words of family names that say a serif or a monospaced design, for the fallback family.
constexpr const char* kSerifWords[] = {"times",   "minion",  "garamond", "georgia",  "playfair", "vollkorn",
                                       "mincho",  "caslon",  "baskerv",  "palatino", "bodoni",   "didot",
                                       "cambria", "century", "roman",    "serif",    "book",     "utopia"};
constexpr const char* kMonoWords[] = {"mono", "courier", "code", "consol", "typewriter"};

// The once_flag makes the file reading happen once per family per run, even when faces are asked
// for from several threads.
struct OutlineFamily {
    std::once_flag read;
    std::vector<BuiltInFace> faces;
};

// The outline families a run has read, each read from its files on first use.
struct OutlineFontsPart : RunPart {
    OutlineFamily families[kOutlineFamilyCount];
};

OutlineFamily& OutlineFamilyAt(int32 n) {
    OutlineFamily& family = RunParts::Current().Get<OutlineFontsPart>().families[n];
    // Reading happens inside call_once. A family that comes out empty stays empty for the rest of
    // the run, and later calls do not read again.
    std::call_once(family.read, [&family, n] {
        for (const OutlineFile& f : kOutlineFiles) {
            if (std::string(f.family) != kOutlineFamilies[n]) continue;
            auto metrics = std::make_shared<TrueTypeMetrics>();
            std::string error;
            const std::string path = std::string(kOutlineFolder) + f.file;
            if (!ReadTrueTypeMetrics(path, *metrics, error)) {
                if (family.faces.empty()) return;  // no regular face: no family
                continue;
            }
            // Each face gets its own metrics object. Its width and drawing family come from the
            // file's entry, and an entry without a drawn name draws under the family's own name.
            family.faces.emplace_back(f.family, f.style, f.bold, f.italic, path, std::move(metrics));
            family.faces.back().SetWidth(f.width, f.drawn ? f.drawn : f.family);
        }
    });
    return family;
}

// The outline family of a library index, null for a built-in index or a family not installed.
const OutlineFamily* OutlineAt(int32 family) {
    // For example, index 6 gives n = 1, the second outline family. Indices below 5 or past the
    // table give null without reading any file.
    const int32 n = family - static_cast<int32>(FamilyNames().size());
    if (n < 0 || n >= kOutlineFamilyCount) return nullptr;
    const OutlineFamily& f = OutlineFamilyAt(n);
    return f.faces.empty() ? nullptr : &f;
}

// Lower-cases the text only, so the word must already be in lower case, as every word in the
// tables is.
bool Contains(const std::string& text, const char* word) {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find(word) != std::string::npos;
}

}  // namespace

BuiltInFace::BuiltInFace(const Spec& spec)
    : family_(spec.family),
      style_(spec.style),
      technology_(spec.technology),
      openType_(spec.openType),
      bold_(spec.bold),
      italic_(spec.italic),
      features_(spec.features),
      spec_(&spec),
      ascent_(spec.ascent),
      descent_(spec.descent) {
    // Counts the covered code points. With no gaps, the common coverage holds 95 + 96 + 112 + 48 +
    // 16 + 4 = 371 glyphs; the face without fraction slashes has 369, and the ASCII-only face has
    // 95.
    for (const Range& r : kCoverage) {
        for (UTF32TextChar c = r.first; c <= r.last; ++c) {
            if (!InGaps(spec.gaps, c)) ++glyphCount_;
        }
    }
    // The ASCII advances are worked out once here. OtherAdvance looks up no fallback face for
    // these, so construction reads no other family.
    for (UTF32TextChar c = 0; c < 128; ++c) ascii_[c] = OtherAdvance(c);
}

BuiltInFace::BuiltInFace(std::string family, std::string style, bool bold, bool italic, std::string path,
                         std::shared_ptr<const TrueTypeMetrics> metrics)
    : family_(std::move(family)),
      style_(std::move(style)),
      technology_(2),
      openType_(true),
      bold_(bold),
      italic_(italic),
      features_(metrics->HasKerning() ? kPlainFeatures : kNoFeatures),
      glyphCount_(std::max<int32>(metrics->glyphCount - 1, 0)),
      ascent_(metrics->ascent),
      descent_(metrics->descent),
      capHeight_(metrics->capHeight),
      xHeight_(metrics->xHeight),
      path_(std::move(path)),
      outline_(std::move(metrics)) {
    for (UTF32TextChar c = 0; c < 128; ++c) ascii_[c] = OtherAdvance(c);
}

double BuiltInFace::Kerning(UTF32TextChar left, UTF32TextChar right) const {
    // Built-in faces never kern, and neither does any pair with a code point above 0xFFFF.
    if (!outline_ || left > 0xFFFF || right > 0xFFFF) return 0.0;
    return outline_->Kerning(outline_->GlyphOf(left), outline_->GlyphOf(right));
}

// Built-in faces use fixed fractions for underline and strikeout; outline faces take them from the
// file.
double BuiltInFace::UnderlinePosition() const { return outline_ ? outline_->underlinePosition : -0.1; }
double BuiltInFace::UnderlineThickness() const { return outline_ ? outline_->underlineThickness : 0.05; }
double BuiltInFace::StrikePosition() const { return outline_ ? outline_->strikePosition : 0.25; }
double BuiltInFace::StrikeThickness() const { return outline_ ? outline_->strikeThickness : 0.05; }

bool BuiltInFace::HasFeature(const std::string& tag) const {
    // Only an OpenType face reports features. Every outline face is OpenType, and built-in faces
    // answer from their spec's list.
    if (!openType_) return false;
    for (const char* const* f = features_; *f != nullptr; ++f) {
        if (tag == *f) return true;
    }
    return false;
}

bool BuiltInFace::Covers(UTF32TextChar c) const {
    // An outline face covers a character when the file maps it to a glyph other than 0.
    if (outline_) return outline_->GlyphOf(c) != 0;
    if (InGaps(spec_->gaps, c)) return false;
    return std::any_of(std::begin(kCoverage), std::end(kCoverage),
                       [c](const Range& r) { return c >= r.first && c <= r.last; });
}

int32 BuiltInFace::GlyphID(UTF32TextChar c) const {
    if (!Covers(c)) return kMissingGlyph;
    // An outline face's glyphs keep the file's order, shifted past the missing glyph's ID.
    if (outline_) return kMissingGlyph + outline_->GlyphOf(c);
    // A built-in glyph ID counts the covered code points before c, starting one past the missing
    // glyph. 0x20 gets kMissingGlyph + 1 and 'A' (0x41) gets kMissingGlyph + 34, in every built-in
    // face, since none has an ASCII gap.
    int32 index = kMissingGlyph + 1;
    for (const Range& r : kCoverage) {
        if (c <= r.last) {
            for (UTF32TextChar g = r.first; g < c; ++g) {
                if (!InGaps(spec_->gaps, g)) ++index;
            }
            return index;
        }
        // A range wholly before c adds each of its covered points. For example, 0xA0 in a gap-free
        // face comes after the 95 ASCII points and gets kMissingGlyph + 96.
        for (UTF32TextChar g = r.first; g <= r.last; ++g) {
            if (!InGaps(spec_->gaps, g)) ++index;
        }
    }
    return kMissingGlyph;
}

double BuiltInFace::OtherAdvance(UTF32TextChar c) const {
    // Line and paragraph breaks take no width, and a tab is four spaces wide.
    if (c == U'\r' || c == U'\n' || c == 0x2028 || c == 0x2029) return 0.0;
    if (c == U'\t') return OtherAdvance(U' ') * 4;
    if (outline_) {
        const uint16_t glyph = outline_->GlyphOf(c);
        // ASCII always takes the file's advance, even the missing glyph's when the file lacks the
        // character, so no fallback is looked up for it.
        if (glyph != 0 || c < 128) return outline_->Advance(glyph);
        // A space the file lacks keeps its own width; another character is set as the face
        // that draws it has it.
        if (c >= 0x2000 && c <= 0x200A) {
            // Widths for U+2000 to U+200A, indexed by c - 0x2000: U+2003 gets 1.0 and U+2009 gets
            // 0.125. The entries for U+2007 and U+2008 are not reached, because those take the
            // widths of '0' and '.'.
            constexpr double kSpaces[] = {0.5,     1.0, 0.5, 1.0,   1.0 / 3, 0.25,
                                          1.0 / 6, 0.0, 0.0, 0.125, 1.0 / 24};
            if (c == 0x2007) return OtherAdvance(U'0');
            if (c == 0x2008) return OtherAdvance(U'.');
            return kSpaces[c - 0x2000];
        }
        // A character that no other installed outline family covers gets the width of this file's
        // missing glyph.
        if (const BuiltInFace* other = FallbackFaceFor(*this, c)) return other->Advance(c);
        return outline_->Advance(0);
    }
    if (!Covers(c)) return kMissingAdvance;
    // For example, a regular face with width 1.05 sets a character at AdvanceFraction(c) × 1.05,
    // and its bold face at that × 1.08. The monospaced face sets 0.6 for each covered character.
    const double base = spec_->width == 0.0 ? 0.6 : graphics::AdvanceFraction(c) * spec_->width;
    return base * (bold_ ? kBoldWidening : 1.0);
}

// Counts only the built-in families; the outline families follow them in index space and are not
// included.
int32 FamilyCount() { return static_cast<int32>(FamilyNames().size()); }

std::string FamilyName(int32 family) {
    // An outline index names its family by its first face. Any other index outside the built-in
    // ones gives an empty string.
    if (const OutlineFamily* outline = OutlineAt(family)) return outline->faces.front().Family();
    return family >= 0 && family < FamilyCount() ? FamilyNames()[static_cast<size_t>(family)] : std::string();
}

int32 FindFamily(const std::string& name) {
    const auto& names = FamilyNames();
    const auto it = std::find(names.begin(), names.end(), name);
    if (it != names.end()) return static_cast<int32>(it - names.begin());
    // An outline family is found only when installed, that is, when its first file could be read;
    // otherwise the result is -1.
    for (int32 n = 0; n < kOutlineFamilyCount; ++n) {
        if (name == kOutlineFamilies[n] && OutlineAt(FamilyCount() + n)) return FamilyCount() + n;
    }
    return -1;
}

int32 FaceCount(int32 family) {
    if (const OutlineFamily* outline = OutlineAt(family)) return static_cast<int32>(outline->faces.size());
    const std::string name = FamilyName(family);
    if (name.empty()) return 0;
    return static_cast<int32>(std::count_if(Faces().begin(), Faces().end(),
                                            [&](const BuiltInFace& f) { return f.Family() == name; }));
}

const BuiltInFace* Face(int32 family, int32 face) {
    if (const OutlineFamily* outline = OutlineAt(family))
        return face >= 0 && face < static_cast<int32>(outline->faces.size())
                   ? &outline->faces[static_cast<size_t>(face)]
                   : nullptr;
    const std::string name = FamilyName(family);
    if (name.empty()) return nullptr;
    // Built-in faces are numbered within their family in table order, so face 1 of family 0 is its
    // Italic entry.
    int32 n = 0;
    for (const BuiltInFace& f : Faces()) {
        if (f.Family() == name && n++ == face) return &f;
    }
    return nullptr;
}

const BuiltInFace* FindFace(const std::string& familyName, const std::string& style) {
    const int32 family = FindFamily(familyName);
    // An unknown family gives -1, for which FaceCount is 0, so the result is null.
    for (int32 n = 0; n < FaceCount(family); ++n) {
        if (Face(family, n)->Style() == style) return Face(family, n);
    }
    return nullptr;
}

// The first face of the built-in table, which is the regular face of family 0.
const BuiltInFace* DefaultFace() { return &Faces().front(); }

const BuiltInFace* FallbackFaceFor(const BuiltInFace& face, UTF32TextChar c) {
    // No fallback is sought for a face's own characters or for ASCII. The outline families are
    // tried in table order, skipping the face's own family, each in the face nearest this style.
    if (face.Covers(c) || c < 128) return nullptr;
    for (const char* name : kOutlineFamilies) {
        if (face.Family() == name) continue;
        // A family that is not installed gives -1 here, for which FaceForStyle returns null, so
        // that family is skipped.
        const BuiltInFace* other = FaceForStyle(FindFamily(name), face.Style());
        if (other && other->Covers(c)) return other;
    }
    return nullptr;
}

std::string FallbackFamily(const std::string& missing) {
    const auto any = [&](const auto& words) {
        return std::any_of(std::begin(words), std::end(words),
                           [&](const char* w) { return Contains(missing, w); });
    };
    // A monospaced word wins over a serif one, and "sans" rules out serif. So "Code Mono" is
    // monospaced, "Old Roman Book" is serif, and "Plain Sans Book" is sans although it contains
    // "book".
    const bool mono = any(kMonoWords);
    const bool serif = !mono && !Contains(missing, "sans") && any(kSerifWords);
    // The first installed of the two candidates for that design is used. With neither installed,
    // the first built-in family stands in.
    for (const char* family : {mono    ? "Liberation Mono"
                               : serif ? "Liberation Serif"
                                       : "Liberation Sans",
                               mono    ? "DejaVu Sans Mono"
                               : serif ? "DejaVu Serif"
                                       : "DejaVu Sans"}) {
        if (FindFamily(family) >= 0) return family;
    }
    return FamilyName(0);
}

// Words match case-insensitively anywhere in the style name, so "Semibold" and "Extra Black" both
// count as bold.
bool StyleIsBold(const std::string& style) {
    return Contains(style, "bold") || Contains(style, "black") || Contains(style, "heavy");
}

bool StyleIsItalic(const std::string& style) {
    return Contains(style, "italic") || Contains(style, "oblique");
}

// Narrow words are checked first, so a style naming both a narrow and a wide word counts as
// narrow. "Condensed Bold" gives -1, "Wide" gives 1, and "Regular" gives 0.
int32 StyleWidth(const std::string& style) {
    for (const char* narrow : {"condensed", "narrow", "compressed", "compact"})
        if (Contains(style, narrow)) return -1;
    for (const char* wide : {"expanded", "extended", "wide"})
        if (Contains(style, wide)) return 1;
    return 0;
}

const BuiltInFace* FaceForStyle(int32 family, const std::string& style) {
    const int32 count = FaceCount(family);
    for (int32 n = 0; n < count; ++n) {
        if (Face(family, n)->Style() == style) return Face(family, n);
    }
    const bool bold = StyleIsBold(style), italic = StyleIsItalic(style);
    const int32 width = StyleWidth(style);
    // The face of the same weight, slant and width; then of the same weight and slant.
    for (const bool sameWidth : {true, false}) {
        for (int32 n = 0; n < count; ++n) {
            const BuiltInFace* face = Face(family, n);
            if (face->IsBold() == bold && face->IsItalic() == italic &&
                (!sameWidth || face->Width() == width))
                return face;
        }
    }
    // When no face matches in weight and slant, the family's first face is used; an unknown family
    // gives null.
    return Face(family, 0);
}

bool IsRegularStyleName(const std::string& style) {
    // Only built-in families are checked, because FamilyCount counts just those. The result is
    // therefore true only for the style names of their first faces.
    for (int32 family = 0; family < FamilyCount(); ++family) {
        if (Face(family, 0)->Style() == style) return true;
    }
    return false;
}

}  // namespace pagehost::font
