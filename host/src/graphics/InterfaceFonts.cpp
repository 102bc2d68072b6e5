// The interface fonts and their fixed metrics. The advance classes are coarse on purpose: what
// matters is that a text measures the same in the composer, the string utilities, the tests and
// the rendered picture, not that it matches any real typeface.
#include "graphics/InterfaceFonts.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "object/CPMUnknown.h"
#include "object/FactoryEntry.h"

namespace {

struct FontRow {
    int32 id;
    const char* name;
    double size;
    bool bold;
    bool italic;
};

// Table order fixes the indices GetNthFontID and CountFonts report.
constexpr FontRow kFonts[] = {
    {kDialogWindowFontId, "Dialog", 11.0, false, false},
    {kDialogSmallFontId, "Dialog Small", 10.0, false, false},
    {kDialogSmallBoldFontId, "Dialog Small Bold", 10.0, true, false},
    {kPaletteWindowFontId, "Palette", 9.0, false, false},
    {kPaletteWindowBoldFontId, "Palette Bold", 9.0, true, false},
    {kPaletteSmallFontId, "Palette Small", 8.0, false, false},
    {kPaletteSmallBoldFontId, "Palette Small Bold", 8.0, true, false},
    {kControlFontId, "Control", 11.0, false, false},
    {kControlBoldFontId, "Control Bold", 11.0, true, false},
    {kLinkFontId, "Link", 11.0, false, false},
    {kLinkBoldFontId, "Link Bold", 11.0, true, false},
    {kTitleFontId, "Title", 13.0, true, false},
    {kControlItalicFontId, "Control Italic", 11.0, false, true},
};

// Bold advances are 8% wider. For example, an 11-point bold 'A' is 11 × 0.68 × 1.08 = 8.0784.
constexpr double kBoldWidening = 1.08;

// The c != 0 test is needed because strchr also matches the terminating NUL, which would put
// character 0 in every set. Non-ASCII characters never match.
bool In(UTF32TextChar c, const char* set) {
    return c < 0x80 && c != 0 && std::strchr(set, static_cast<char>(c)) != nullptr;
}

}  // namespace

// The first matching test wins, so set membership overrides the letter and digit ranges. 'I' gives
// 0.36, not the 0.68 of capitals, and 'M' and 'W' give 0.86. CJK, Hangul and fullwidth forms are
// full-width (1.0); other non-ASCII characters give 0.6.
double pagehost::graphics::AdvanceFraction(UTF32TextChar c) {
    if (c == U' ') return 0.28;
    if (In(c, "il.,:;'!|`")) return 0.28;
    if (In(c, "fjrtI()[]{}\"-")) return 0.36;
    if (In(c, "mwMW@%")) return 0.86;
    if (c >= U'A' && c <= U'Z') return 0.68;
    if (c >= U'0' && c <= U'9') return 0.56;
    if (c < 0x80) return 0.52;
    if (c == 0x2026) return 1.0;  // the ellipsis
    if ((c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xFF00 && c <= 0xFF60))
        return 1.0;
    return 0.6;
}

// The advance is the size times the character's fraction times the bold factor. For example, 'A'
// in the 11-point Dialog font is 11 × 0.68 = 7.48. Line breaks and invalid fonts measure zero.
PMReal InterfaceFontInfo::GetAdvance(UTF32TextChar c) const {
    if (!IsValid() || c == U'\n' || c == U'\r') return 0.0;
    return size_ * pagehost::graphics::AdvanceFraction(c) * (bold_ ? kBoldWidening : 1.0);
}

namespace pagehost::graphics {

// Unknown IDs give a default InterfaceFontInfo, which callers detect with IsValid.
InterfaceFontInfo LookUpInterfaceFont(int32 fontID) {
    for (const FontRow& f : kFonts) {
        if (f.id == fontID) return InterfaceFontInfo(f.id, f.name, f.size, f.bold, f.italic);
    }
    return InterfaceFontInfo();
}

namespace {

class InterfaceFonts : public CPMUnknown<IInterfaceFonts> {
public:
    using CPMUnknown<IInterfaceFonts>::CPMUnknown;
    InterfaceFontInfo GetFont(int32 fontID) const override { return LookUpInterfaceFont(fontID); }
    int32 CountFonts() const override { return static_cast<int32>(std::size(kFonts)); }
    // An out-of-range index gives ID 0, not an error.
    int32 GetNthFontID(int32 n) const override { return n >= 0 && n < CountFonts() ? kFonts[n].id : 0; }
};

}  // namespace
}  // namespace pagehost::graphics

using pagehost::graphics::InterfaceFonts;
CREATE_PMINTERFACE(InterfaceFonts, kInterfaceFontsImpl);
