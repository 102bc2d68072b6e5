#pragma once
// Interface fonts: the fixed set of fonts the host draws its dialogs, panels and custom views
// with, known by ID through the session's interface fonts (0x154). Their metrics are
// deterministic: each glyph's advance is a fixed fraction of the point size (the table is in
// docs/graphics.md), so measurements are the same on every machine and tests can assert them.
#include "graphics/GraphicsTypes.h"
#include "object/IPMUnknown.h"
#include "types/PMString.h"

/// One interface font. A default-made font is invalid: it measures every text as 0 wide and
/// draws nothing.
class InterfaceFontInfo {
public:
    InterfaceFontInfo() = default;
    InterfaceFontInfo(int32 fontID, const char* name, PMReal pointSize, bool bold, bool italic)
        : id_(fontID), name_(name), size_(pointSize), bold_(bold), italic_(italic) {}

    bool IsValid() const { return id_ != 0; }
    int32 GetFontID() const { return id_; }
    /// The font's name in the host's list ("Dialog", "Control Bold", ...).
    const char* GetName() const { return name_; }
    PMReal GetPointSize() const { return size_; }
    bool IsBold() const { return bold_; }
    bool IsItalic() const { return italic_; }

    /// Height above the baseline: 0.8 of the size.
    PMReal GetAscent() const { return size_ * 0.8; }
    /// Depth below the baseline: 0.2 of the size.
    PMReal GetDescent() const { return size_ * 0.2; }
    /// The advance of one code point in points (see the table in docs/graphics.md).
    PMReal GetAdvance(UTF32TextChar c) const;

private:
    int32 id_ = 0;
    const char* name_ = "";
    PMReal size_ = 0.0;
    bool bold_ = false;
    bool italic_ = false;
};

// The host's interface font IDs.
constexpr int32 kDialogWindowFontId = 0x100;
constexpr int32 kDialogSmallFontId = 0x101;
constexpr int32 kDialogSmallBoldFontId = 0x102;
constexpr int32 kPaletteWindowFontId = 0x103;
constexpr int32 kPaletteWindowBoldFontId = 0x104;
constexpr int32 kPaletteSmallFontId = 0x105;
constexpr int32 kPaletteSmallBoldFontId = 0x106;
constexpr int32 kControlFontId = 0x107;
constexpr int32 kControlBoldFontId = 0x108;
constexpr int32 kLinkFontId = 0x109;
constexpr int32 kLinkBoldFontId = 0x10A;
constexpr int32 kTitleFontId = 0x10B;
constexpr int32 kControlItalicFontId = 0x10C;

/// The session's interface fonts (interface 0x154).
class IInterfaceFonts : public IPMUnknown {
public:
    enum { kDefaultIID = 0x154 };

    /// The font with `fontID`; an invalid font for an ID the host does not have.
    virtual InterfaceFontInfo GetFont(int32 fontID) const = 0;
    /// Number of fonts and the ID of the n-th (0 for n out of range), in ID order.
    virtual int32 CountFonts() const = 0;
    virtual int32 GetNthFontID(int32 n) const = 0;
};

namespace pagehost::graphics {
/// The same fonts without a session (tools and tests that run no host).
InterfaceFontInfo LookUpInterfaceFont(int32 fontID);
/// A code point's advance as a fraction of the point size (the table in docs/graphics.md); the
/// document fonts measure with it too, each scaled by its family's width.
double AdvanceFraction(UTF32TextChar c);
}  // namespace pagehost::graphics
