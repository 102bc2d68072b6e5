// Measuring, shortening and drawing interface texts with the fixed font metrics.
#include "graphics/StringDrawing.h"

#include <vector>

#include "object/RunContext.h"
#include "graphics/IDrawingContext.h"
#include "graphics/IGraphicsPort.h"
#include "graphics/IInterfaceColors.h"
#include "object/ISession.h"
#include "object/InterfacePtr.h"

namespace {

// The single ellipsis character; its advance is reserved out of the width before any text is kept
// beside it.
constexpr UTF16TextChar kEllipsis = 0x2026;
// Slack for width comparisons, so that rounding in summed advances does not make a text that
// exactly fits count as too wide.
constexpr double kFitTolerance = 1e-4;

// A text as code points, each with the UTF-16 units it came from, so that shortening never
// splits a surrogate pair.
struct CodePoint {
    // The code point whose advance is looked up.
    UTF32TextChar c;
    // The one or two UTF-16 units the code point came from, copied back unchanged when pieces are
    // joined.
    std::u16string units;
};

// Walks the UTF-16 units and combines a high surrogate followed by a low one into one code point:
// D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A lone surrogate becomes an entry of
// its own, holding its one unit.
std::vector<CodePoint> Split(const PMString& s) {
    std::vector<CodePoint> out;
    const std::u16string& u = s.GetUTF16();
    for (size_t i = 0; i < u.size(); ++i) {
        if (u[i] >= 0xD800 && u[i] <= 0xDBFF && i + 1 < u.size() && u[i + 1] >= 0xDC00 &&
            u[i + 1] <= 0xDFFF) {
            out.push_back(
                {0x10000 + ((UTF32TextChar(u[i]) - 0xD800) << 10) + (u[i + 1] - 0xDC00), u.substr(i, 2)});
            // Skips the low surrogate that was just consumed.
            ++i;
        } else {
            out.push_back({u[i], u.substr(i, 1)});
        }
    }
    return out;
}

// Sums the advances of the half-open range [from, to), one advance per code point, so the widths
// of adjacent pieces add up exactly.
PMReal Width(const std::vector<CodePoint>& cps, size_t from, size_t to, const InterfaceFontInfo& font) {
    PMReal w = 0.0;
    for (size_t i = from; i < to; ++i) w += font.GetAdvance(cps[i].c);
    return w;
}

// Rebuilds the UTF-16 text of the range [from, to) from the original units.
std::u16string Join(const std::vector<CodePoint>& cps, size_t from, size_t to) {
    std::u16string s;
    for (size_t i = from; i < to; ++i) s += cps[i].units;
    return s;
}

PMString Translated(std::u16string text) {
    PMString s(std::move(text));
    s.SetTranslated(kTrue);
    return s;
}

// With no port given, falls back to the current port of the session's drawing context; a null
// result makes every caller draw nothing.
IGraphicsPort* PortOrCurrent(IGraphicsPort* port) {
    if (port) return port;
    InterfacePtr<IDrawingContext> dc(GetExecutionContextSession(), UseDefaultIID());
    return dc ? dc->GetCurrentPort() : nullptr;
}

// Asks the session's interface colours for the index, else falls back to
// pagehost::graphics::InterfaceColor.
RGBColor TextColor(int32 index) {
    InterfacePtr<IInterfaceColors> colors(GetExecutionContextSession(), UseDefaultIID());
    return colors ? colors->GetRGBColor(index) : pagehost::graphics::InterfaceColor(index);
}

void DrawAt(IGraphicsPort* port, const PMString& s, PMReal x, PMReal y, const InterfaceFontInfo& font,
            const RGBColor& color, bool16 underline, const PMRect* clipTo) {
    port->gsave();
    if (clipTo) {
        port->rectpath(*clipTo);
        port->clip();
    }
    port->setrgbcolor(color.red, color.green, color.blue);
    port->selectfont(font.GetFontID(), font.GetPointSize());
    port->moveto(x, y);
    port->show(s);
    if (underline) {
        port->setlinewidth(0.5);
        port->moveto(x, y + 1.0);
        port->lineto(x + StringUtils::PMMeasureString(s, font), y + 1.0);
        port->stroke();
    }
    port->grestore();
}

// Shortens the text if a style asks for it, then places it by the justification, with the baseline
// at top + ascent or centred. With height 20, ascent 9 and descent 3, centring gives y = top + (20
// - 12) / 2 + 9 = top + 13.
void DrawInRect(const PMString& s, IGraphicsPort* port, const PMRect& rect, const InterfaceFontInfo& font,
                const RGBColor& color, int32 justification, int32 ellipsisStyle, bool16 centerVertically,
                bool16 underline) {
    port = PortOrCurrent(port);
    if (!port || !font.IsValid()) return;
    PMString text = ellipsisStyle != kNoEllipsis
                        ? StringUtils::PMEllipsizeString(s, rect.Width(), font, ellipsisStyle)
                        : s;
    const PMReal width = StringUtils::PMMeasureString(text, font);
    PMReal x = rect.Left();
    // A right-justified text wider than the rect starts left of it; the clip below then hides the
    // overflow.
    if (justification == kJustifyRight) x = rect.Right() - width;
    if (justification == kJustifyCenter) x = rect.Left() + (rect.Width() - width) / 2.0;
    PMReal y = rect.Top() + font.GetAscent();
    if (centerVertically) {
        y = rect.Top() + (rect.Height() - font.GetAscent() - font.GetDescent()) / 2.0 + font.GetAscent();
    }
    // The clip to the rect is set only when the text is still too wide, for example with
    // kNoEllipsis or an unknown ellipsis style.
    const bool overflows = width > rect.Width() + kFitTolerance;
    DrawAt(port, text, x, y, font, color, underline, overflows ? &rect : nullptr);
}

}  // namespace

namespace StringUtils {

PMReal PMMeasureString(const PMString& s, const InterfaceFontInfo& font) {
    std::vector<CodePoint> cps = Split(s);
    return Width(cps, 0, cps.size(), font);
}

// Returns the text unchanged when it fits or the style is unknown, and an empty text when not even
// the ellipsis fits. Otherwise it keeps as much as fits in the room left beside the ellipsis.
PMString PMEllipsizeString(const PMString& s, PMReal maxWidth, const InterfaceFontInfo& font, int32 style) {
    std::vector<CodePoint> cps = Split(s);
    const size_t n = cps.size();
    if (Width(cps, 0, n, font) <= maxWidth + kFitTolerance) return s;
    if (style != kEllipsizeEnd && style != kEllipsizeBeginning && style != kEllipsizeMiddle) return s;
    const PMReal room = maxWidth - font.GetAdvance(kEllipsis);
    if (room < -kFitTolerance) return Translated(u"");
    const std::u16string dots(1, kEllipsis);
    if (style == kEllipsizeEnd) {
        // Grows the kept prefix one code point at a time while it fits; the width is summed again
        // at each step.
        size_t keep = 0;
        while (keep < n && Width(cps, 0, keep + 1, font) <= room + kFitTolerance) ++keep;
        return Translated(Join(cps, 0, keep) + dots);
    }
    if (style == kEllipsizeBeginning) {
        // Mirror of the end case: grows the kept suffix backwards while it fits.
        size_t from = n;
        while (from > 0 && Width(cps, from - 1, n, font) <= room + kFitTolerance) --from;
        return Translated(dots + Join(cps, from, n));
    }
    // Middle: alternate, taking one more from the start, then one more from the end.
    size_t head = 0;
    // Advances of 10 each with maxWidth 55 and an ellipsis of 10 leave room 45. The loop then
    // takes one from the start, one from the end, a second from the start and a second from the
    // end (40); a third from the start would give 50, so it stops there.
    size_t tail = n;
    bool takeHead = true;
    for (;;) {
        size_t h = head + (takeHead ? 1 : 0);
        size_t t = tail - (takeHead ? 0 : 1);
        // Stops at the first step that does not fit, even if a step on the other side still would.
        // The check h > t keeps head and tail from crossing.
        if (h > t || Width(cps, 0, h, font) + Width(cps, t, n, font) > room + kFitTolerance) break;
        head = h;
        tail = t;
        takeHead = !takeHead;
    }
    return Translated(Join(cps, 0, head) + dots + Join(cps, tail, n));
}

// Being dimmed picks the disabled text colour; otherwise the colour is kInterfaceText.
void PMDrawString(const PMString& s, IGraphicsPort* port, const PMRect& rect, const InterfaceFontInfo& font,
                  int32 justification, int32 ellipsisStyle, bool16 dimmed, bool16 centerVertically,
                  bool16 underline) {
    DrawInRect(s, port, rect, font, TextColor(dimmed ? kInterfaceDisabledText : kInterfaceText),
               justification, ellipsisStyle, centerVertically, underline);
}

// Draws at a baseline point with no shortening and no clip; being dimmed overrides colorIndex.
void PMDrawString(const PMString& s, IGraphicsPort* port, const PMPoint& baseline,
                  const InterfaceFontInfo& font, int32 colorIndex, bool16 dimmed, bool16 underline) {
    port = PortOrCurrent(port);
    if (!port || !font.IsValid()) return;
    DrawAt(port, s, baseline.X(), baseline.Y(), font, TextColor(dimmed ? kInterfaceDisabledText : colorIndex),
           underline, nullptr);
}

void PMDrawStringRGB(const PMString& s, IGraphicsPort* port, const PMRect& rect,
                     const InterfaceFontInfo& font, const RGBColor& color, int32 justification,
                     int32 ellipsisStyle, bool16 centerVertically, bool16 underline) {
    DrawInRect(s, port, rect, font, color, justification, ellipsisStyle, centerVertically, underline);
}

}  // namespace StringUtils
