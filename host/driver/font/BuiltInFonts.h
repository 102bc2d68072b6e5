#pragma once
// The host's built-in font library, without a document: the composer, the string measuring of
// the text side, pagehost and the tests read faces from it directly. Every face's metrics are
// fixed fractions of the point size (docs/text-composition.md, "Fonts").
#include <string>

#include "types/PMReal.h"
#include "types/PMTypes.h"

class IPMFont;

namespace pagehost::font {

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

    /// The glyph of `c`; kMissingGlyph for a character the face does not cover.
    int32 GlyphID(UTF32TextChar c) const;
    bool Covers(UTF32TextChar c) const;
    /// True for the glyph IDs the face has, the missing glyph excepted.
    bool HasGlyph(int32 glyph) const {
        return glyph > kMissingGlyph && glyph < kMissingGlyph + 1 + glyphCount_;
    }

    /// A code point's advance as a fraction of the point size: 0 for line and paragraph ends,
    /// the missing glyph's 0.5 for a character the face does not cover.
    double Advance(UTF32TextChar c) const { return c < 128 ? ascii_[c] : OtherAdvance(c); }
    double Ascent() const { return ascent_; }
    double Descent() const { return descent_; }

    struct Spec;
    explicit BuiltInFace(const Spec& spec);

private:
    double OtherAdvance(UTF32TextChar c) const;

    std::string family_, style_;
    int32 technology_ = 0;
    bool openType_ = false, bold_ = false, italic_ = false;
    const char* const* features_ = nullptr;
    const Spec* spec_ = nullptr;
    int32 glyphCount_ = 0;
    double ascent_ = 0.8, descent_ = 0.2;
    double ascii_[128] = {};
};

/// Families in the library's order, and the faces of one (the regular face first).
int32 FamilyCount();
std::string FamilyName(int32 family);
/// The index of the family named `name`, or -1.
int32 FindFamily(const std::string& name);
int32 FaceCount(int32 family);
/// Null out of range.
const BuiltInFace* Face(int32 family, int32 face);
/// The face `style` of family `familyName`; null when either is unknown.
const BuiltInFace* FindFace(const std::string& familyName, const std::string& style);
/// The face text is set in when nothing names one: Orvel Pro Regular.
const BuiltInFace* DefaultFace();
/// True when `style` is the name of some family's regular face ("Regular", "Roman").
bool IsRegularStyleName(const std::string& style);

/// A font object (IPMFont, adopted) of `face` at `pointSize`, as the document's font list hands
/// them out; null for a null face.
IPMFont* NewFont(const BuiltInFace* face, PMReal pointSize);

}  // namespace pagehost::font
