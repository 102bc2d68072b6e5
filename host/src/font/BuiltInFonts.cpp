// The built-in font library. The families differ where the plug-ins' behaviour depends on the
// font: OpenType with fractions, precomposed fractions only, no fraction slashes, no super- and
// subscript digits, and a bitmap font that font lists leave out. Glyph IDs are positions in the
// face's coverage, so they are stable and every face answers the same missing glyph.
#include "font/BuiltInFonts.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "graphics/InterfaceFonts.h"

namespace pagehost::font {

struct Range {
    UTF32TextChar first, last;
};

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

constexpr const char* kFractionFeatures[] = {"frac", "kern", "liga", nullptr};
constexpr const char* kPlainFeatures[] = {"kern", nullptr};
constexpr const char* kNoFeatures[] = {nullptr};

constexpr Range kNoGaps[] = {{0, 0}};
constexpr Range kNoFractionSlashes[] = {{0x2044, 0x2044}, {0x2215, 0x2215}, {0, 0}};
constexpr Range kNoSuperSubDigits[] = {{0xB2, 0xB3}, {0xB9, 0xB9}, {0x2070, 0x209F}, {0, 0}};
constexpr Range kAsciiOnly[] = {{0xA0, 0xFF}, {0x2000, 0x2215}, {0, 0}};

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

constexpr double kBoldWidening = 1.08;
constexpr double kMissingAdvance = 0.5;

bool InGaps(const Range* gaps, UTF32TextChar c) {
    for (; gaps->first != 0; ++gaps) {
        if (c >= gaps->first && c <= gaps->last) return true;
    }
    return false;
}

const std::vector<BuiltInFace>& Faces() {
    static const std::vector<BuiltInFace> faces = [] {
        std::vector<BuiltInFace> all;
        for (const BuiltInFace::Spec& s : kFaces) all.emplace_back(s);
        return all;
    }();
    return faces;
}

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
    for (const Range& r : kCoverage) {
        for (UTF32TextChar c = r.first; c <= r.last; ++c) {
            if (!InGaps(spec.gaps, c)) ++glyphCount_;
        }
    }
    for (UTF32TextChar c = 0; c < 128; ++c) ascii_[c] = OtherAdvance(c);
}

bool BuiltInFace::HasFeature(const std::string& tag) const {
    if (!openType_) return false;
    for (const char* const* f = features_; *f != nullptr; ++f) {
        if (tag == *f) return true;
    }
    return false;
}

bool BuiltInFace::Covers(UTF32TextChar c) const {
    if (InGaps(spec_->gaps, c)) return false;
    return std::any_of(std::begin(kCoverage), std::end(kCoverage),
                       [c](const Range& r) { return c >= r.first && c <= r.last; });
}

int32 BuiltInFace::GlyphID(UTF32TextChar c) const {
    if (!Covers(c)) return kMissingGlyph;
    int32 index = kMissingGlyph + 1;
    for (const Range& r : kCoverage) {
        if (c <= r.last) {
            for (UTF32TextChar g = r.first; g < c; ++g) {
                if (!InGaps(spec_->gaps, g)) ++index;
            }
            return index;
        }
        for (UTF32TextChar g = r.first; g <= r.last; ++g) {
            if (!InGaps(spec_->gaps, g)) ++index;
        }
    }
    return kMissingGlyph;
}

double BuiltInFace::OtherAdvance(UTF32TextChar c) const {
    if (c == U'\r' || c == U'\n' || c == 0x2028 || c == 0x2029) return 0.0;
    if (c == U'\t') return OtherAdvance(U' ') * 4;
    if (!Covers(c)) return kMissingAdvance;
    const double base = spec_->width == 0.0 ? 0.6 : graphics::AdvanceFraction(c) * spec_->width;
    return base * (bold_ ? kBoldWidening : 1.0);
}

int32 FamilyCount() { return static_cast<int32>(FamilyNames().size()); }

std::string FamilyName(int32 family) {
    return family >= 0 && family < FamilyCount() ? FamilyNames()[static_cast<size_t>(family)] : std::string();
}

int32 FindFamily(const std::string& name) {
    const auto& names = FamilyNames();
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int32>(it - names.begin());
}

int32 FaceCount(int32 family) {
    const std::string name = FamilyName(family);
    return static_cast<int32>(std::count_if(Faces().begin(), Faces().end(),
                                            [&](const BuiltInFace& f) { return f.Family() == name; }));
}

const BuiltInFace* Face(int32 family, int32 face) {
    const std::string name = FamilyName(family);
    int32 n = 0;
    for (const BuiltInFace& f : Faces()) {
        if (f.Family() == name && n++ == face) return &f;
    }
    return nullptr;
}

const BuiltInFace* FindFace(const std::string& familyName, const std::string& style) {
    for (const BuiltInFace& f : Faces()) {
        if (f.Family() == familyName && f.Style() == style) return &f;
    }
    return nullptr;
}

const BuiltInFace* DefaultFace() { return &Faces().front(); }

bool IsRegularStyleName(const std::string& style) {
    for (int32 family = 0; family < FamilyCount(); ++family) {
        if (Face(family, 0)->Style() == style) return true;
    }
    return false;
}

}  // namespace pagehost::font
