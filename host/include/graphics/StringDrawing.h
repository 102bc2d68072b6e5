#pragma once
// Measuring, shortening and drawing interface texts. Metrics come from the interface font
// (InterfaceFonts.h), so the same text measures the same everywhere; drawing goes through a
// graphics port, where it is recorded as selectfont/moveto/show.
#include "graphics/GraphicsTypes.h"
#include "graphics/InterfaceFonts.h"
#include "types/PMString.h"

class IGraphicsPort;

// Justification codes of the rectangle forms.
constexpr int32 kJustifyLeft = 5;
constexpr int32 kJustifyRight = 6;
constexpr int32 kJustifyCenter = 7;

// Ellipsis styles: where the "…" replaces what does not fit. 0 never shortens.
constexpr int32 kNoEllipsis = 0;
constexpr int32 kEllipsizeBeginning = 0xA;
constexpr int32 kEllipsizeMiddle = 0xB;
constexpr int32 kEllipsizeEnd = 0xC;

namespace StringUtils {

/// The width of `s` in `font`, in points: the sum of its code points' advances. An invalid font
/// measures 0.
PMReal PMMeasureString(const PMString& s, const InterfaceFontInfo& font);

/// `s` when it fits in `maxWidth` (within 1e-4), else `s` shortened by `style`: the longest
/// start (kEllipsizeEnd), end (kEllipsizeBeginning) or start-and-end (kEllipsizeMiddle) that
/// fits together with "…" (U+2026). When not even "…" fits, the empty string; kNoEllipsis (or
/// an unknown style) answers `s` unchanged. The result is marked translated, as its source
/// text was already shown to the person.
PMString PMEllipsizeString(const PMString& s, PMReal maxWidth, const InterfaceFontInfo& font,
                           int32 style = kEllipsizeEnd);

/// Draws `s` in `rect` in the host's text colour (kInterfaceText; kInterfaceDisabledText when
/// `dimmed`). `justification` places it (kJustifyLeft, kJustifyRight, kJustifyCenter; others
/// left); `ellipsisStyle` shortens it to the rectangle's width first (kNoEllipsis: text wider
/// than the rectangle is clipped to it). The baseline lies at the rectangle's top plus the
/// font's ascent, or centred in the rectangle's height when `centerVertically`. `underline`
/// adds a line 1 point under the baseline. The port's graphics state is left as found. A null
/// port draws into the current drawing context's port (0x1619); without either, or with an
/// invalid font, nothing is drawn.
void PMDrawString(const PMString& s, IGraphicsPort* port, const PMRect& rect, const InterfaceFontInfo& font,
                  int32 justification, int32 ellipsisStyle, bool16 dimmed, bool16 centerVertically,
                  bool16 underline);

/// Draws `s` with its baseline starting at `baseline` in the interface colour `colorIndex`
/// (kInterfaceText 12 normally, kInterfaceHighlightedText 17 for a hilited control).
/// `dimmed` uses the disabled text colour instead; `underline` as above. Port rules as above.
void PMDrawString(const PMString& s, IGraphicsPort* port, const PMPoint& baseline,
                  const InterfaceFontInfo& font, int32 colorIndex, bool16 dimmed, bool16 underline);

/// As the rectangle form of PMDrawString, in `color` instead of the text colour.
void PMDrawStringRGB(const PMString& s, IGraphicsPort* port, const PMRect& rect,
                     const InterfaceFontInfo& font, const RGBColor& color, int32 justification,
                     int32 ellipsisStyle, bool16 centerVertically, bool16 underline);

}  // namespace StringUtils
