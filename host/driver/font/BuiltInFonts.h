#pragma once
// The host's font library, without a document: the composer, the string measuring of the text
// side, pagehost and the tests read faces from it directly. The built-in families' metrics are
// fixed fractions of the point size; the outline families (fonts installed with the host, found
// by name) measure as their font files say (docs/text-composition.md, "Fonts").
#include <memory>
#include <string>

#include "types/PMReal.h"
#include "types/PMTypes.h"

class IPMFont;

namespace pagehost::font {

struct TrueTypeMetrics;

/// One face of a built-in family. Faces live as long as the process; compare them by address.
class BuiltInFace {
public:
    /// The ID every face answers for a character it has no glyph for (".notdef").
    static constexpr int32 kMissingGlyph = 1;

    const std::string& Family() const { return family_; }
    const std::string& Style() const { return style_; }
    /// Family and style: "Orvel Pro Bold".
    std::string FullName() const { return family_ + " " + style_; }
    /// IPMFont::FontTechnology.
    int32 Technology() const { return technology_; }
    bool IsOpenType() const { return openType_; }
    /// True for an OpenType feature tag the face has ("frac").
    bool HasFeature(const std::string& tag) const;
    bool IsBold() const { return bold_; }
    bool IsItalic() const { return italic_; }
    /// -1 for a narrow face (condensed, narrow), 1 for a wide one (expanded), 0 for the normal width.
    int32 Width() const { return width_; }
    /// The family name the face's own font file answers to when drawn ("DejaVu Sans Condensed").
    const std::string& DrawnFamily() const { return drawn_.empty() ? family_ : drawn_; }
    void SetWidth(int32 width, std::string drawn) {
        width_ = width;
        drawn_ = std::move(drawn);
    }

    /// The glyph of `c`; kMissingGlyph for a character the face does not cover.
    int32 GlyphID(UTF32TextChar c) const;
    bool Covers(UTF32TextChar c) const;
    /// True for the glyph IDs the face has, the missing glyph excepted.
    bool HasGlyph(int32 glyph) const {
        return glyph > kMissingGlyph && glyph < kMissingGlyph + 1 + glyphCount_;
    }

    /// A code point's advance as a fraction of the point size: 0 for line and paragraph ends,
    /// the missing glyph's for a character the face does not cover (0.5 in a built-in face).
    double Advance(UTF32TextChar c) const { return c < 128 ? ascii_[c] : OtherAdvance(c); }
    /// The kerning between `left` and `right` set next to each other, a fraction of the point
    /// size (0 where the face has no pair for them; built-in faces have none).
    double Kerning(UTF32TextChar left, UTF32TextChar right) const;
    double Ascent() const { return ascent_; }
    double Descent() const { return descent_; }
    /// The height of the capitals and of the lower-case x above the baseline (outline faces as
    /// their files say; the built-in faces 0.7 and 0.5).
    double CapHeight() const { return capHeight_; }
    double XHeight() const { return xHeight_; }
    /// Where the middles of the underline and the strikethrough lie above the baseline (negative:
    /// below) and how thick they are.
    double UnderlinePosition() const;
    double UnderlineThickness() const;
    double StrikePosition() const;
    double StrikeThickness() const;
    /// True for a face measured from an outline font file; its file's path.
    bool IsOutline() const { return outline_ != nullptr; }
    const std::string& Path() const { return path_; }

    struct Spec;
    explicit BuiltInFace(const Spec& spec);
    /// A face of an outline family: `metrics` read from the font file at `path`.
    BuiltInFace(std::string family, std::string style, bool bold, bool italic, std::string path,
                std::shared_ptr<const TrueTypeMetrics> metrics);

private:
    double OtherAdvance(UTF32TextChar c) const;

    std::string family_, style_;
    int32 technology_ = 0;
    bool openType_ = false, bold_ = false, italic_ = false;
    int32 width_ = 0;
    std::string drawn_;
    const char* const* features_ = nullptr;
    const Spec* spec_ = nullptr;
    int32 glyphCount_ = 0;
    double ascent_ = 0.8, descent_ = 0.2;
    double capHeight_ = 0.7, xHeight_ = 0.5;
    double ascii_[128] = {};
    std::string path_;
    std::shared_ptr<const TrueTypeMetrics> outline_;
};

/// The built-in families in the library's order, and the faces of one (the regular face first).
/// The outline families follow them: their indices (from FamilyCount() on) come from FindFamily,
/// and FamilyName, FaceCount and Face answer for them too.
int32 FamilyCount();
std::string FamilyName(int32 family);
/// The index of the family named `name`, a built-in family or an outline family whose font files
/// the host has (the first time it is named, its files are read), or -1.
int32 FindFamily(const std::string& name);
int32 FaceCount(int32 family);
/// Null out of range.
const BuiltInFace* Face(int32 family, int32 face);
/// The face `style` of family `familyName`; null when either is unknown.
const BuiltInFace* FindFace(const std::string& familyName, const std::string& style);
/// The face text is set in when nothing names one: Orvel Pro Regular.
const BuiltInFace* DefaultFace();
/// The installed outline face, of another family and of `face`'s style, that has character `c`
/// which `face` lacks (outline families in the library's order); null when `face` has it, for
/// ASCII, or when no installed face has it.
const BuiltInFace* FallbackFaceFor(const BuiltInFace& face, UTF32TextChar c);
/// The family text is set in when it names a family `missing` the host has neither built in nor
/// among its outline families: Liberation Mono, Serif or Sans as the name says a monospaced, a
/// serif or another design ("Courier", "Minion Pro", "Helvetica"), else the DejaVu family of
/// that design, else Orvel Pro when no outline font is installed.
std::string FallbackFamily(const std::string& missing);
/// The face of `family` for text whose style is named `style`: the face of that name, else the
/// family's face of the same weight and slant (read from the name: "Bold", "Semibold", "Black",
/// "Italic", "Oblique"...), else its regular face. Null for an unknown family.
const BuiltInFace* FaceForStyle(int32 family, const std::string& style);
/// True when a style name asks for a bold face, or an italic one.
bool StyleIsBold(const std::string& style);
bool StyleIsItalic(const std::string& style);
/// The width a style name asks for: -1 narrow ("Condensed", "Narrow", "Compressed"), 1 wide
/// ("Expanded", "Extended"), 0 the normal width.
int32 StyleWidth(const std::string& style);
/// True when `style` is the name of some family's regular face ("Regular", "Roman").
bool IsRegularStyleName(const std::string& style);

/// A font object (IPMFont, adopted) of `face` at `pointSize`, as the document's font list hands
/// them out; null for a null face.
IPMFont* NewFont(const BuiltInFace* face, PMReal pointSize);

}  // namespace pagehost::font
