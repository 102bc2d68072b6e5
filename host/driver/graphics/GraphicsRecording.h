#pragma once
// What the host's graphics ports record. Every call on a recording port (IGraphicsPort) adds
// one operation, with its arguments as passed and the state in force when it was made, so that
// tests can assert geometry and colours and pagehost can print a view's drawing or replay it
// into a picture.
#include <string>
#include <vector>

#include "graphics/GraphicsTypes.h"
#include "types/PMMatrix.h"
#include "types/PMString.h"
#include "graphics/PNGArt.h"

class IGraphicsPort;
class IViewPort;

namespace pagehost::graphics {

/// The outline font a document face's glyphs are drawn with: a fontconfig family ("sans-serif",
/// "serif", "monospace" or a family's own name) in the face's weight and slant.
struct GlyphFace {
    std::string family = "sans-serif";
    bool bold = false;
    bool italic = false;
};

struct GraphicsOp {
    enum Kind {
        kGSave,
        kGRestore,
        kSetRGBColor,
        kSetGray,
        kSetLineWidth,
        kSetLineCap,
        kSetLineJoin,
        kSetMiterLimit,
        kSetOpacity,
        kConcat,
        kTranslate,
        kScale,
        kNewPath,
        kMoveTo,
        kLineTo,
        kCurveTo,
        kClosePath,
        kRectPath,
        kStroke,
        kFill,
        kEOFill,
        kClip,
        kRectFill,
        kRectStroke,
        kSelectFont,
        kShow,
        kDrawImage,
        // A glyph of a document's text (ShowGlyph): args x, baseline, width, ascent, descent.
        kGlyph,
        // Not port calls: a graphics context opened (args: the view's origin in the window) or
        // closed for a view. The state between them is the view's own.
        kBeginView,
        kEndView,
    };

    Kind kind = kGSave;
    /// The numbers passed, in order (a matrix as a b c d tx ty; a rectangle as x y w h).
    std::vector<PMReal> args;
    /// State in force when the call was made (after it, for state-setting calls).
    PMMatrix ctm;
    RGBColor color;
    PMReal lineWidth = 1.0;
    PMReal opacity = 1.0;
    /// kSelectFont and kShow: the font; kShow: the text and the current point it starts at.
    int32 fontID = 0;
    PMReal fontSize = 0.0;
    PMString text;
    /// kGlyph: the outline font it is drawn with (its size is fontSize).
    GlyphFace face;
    /// kDrawImage: the picture and whether it was drawn dimmed.
    PNGImage image;
    bool dimmed = false;
    /// kBeginView: the view's widget ID (0 when unknown).
    WidgetID view;

    /// One line, PostScript-like: "1 0 0 setrgbcolor", "0 0 moveto", "(Name) show",
    /// "image 15x17 plugin 0x11B100 #2200 at 7 4 dimmed". Numbers print with at most 3 decimals.
    std::string ToString() const;
    /// The operator's name ("setrgbcolor", "rectfill", ...).
    static const char* KindName(Kind kind);
};

/// Shows the character `glyph` (one code point, UTF-16) of a document's text in the box from `x` to `x +
/// width` along the baseline `y`, `ascent` above and `descent` below it: the face's fixed metrics at `size`,
/// so a picture keeps the composer's geometry whatever outline font the machine has. A recording port keeps
/// it as one `glyph`; a picture draws it with an installed outline font matching `face`, scaled into the box,
/// and fills a box of the glyph's height where none is found. Another port gets that box.
void ShowGlyph(IGraphicsPort* port, const std::u16string& glyph, PMReal x, PMReal y, PMReal width,
               PMReal size, PMReal ascent, PMReal descent, const GlyphFace& face);
/// The box a glyph is drawn as where no outline font is found, in the glyph's coordinates:
/// capitals and digits as tall as the ascent, other characters half the size, 80 % of the
/// advance wide.
PMRect GlyphFallbackBox(char16_t c, PMReal x, PMReal y, PMReal width, PMReal size, PMReal ascent);

/// The operations recorded on `port` since it was made or last cleared; null when `port` is
/// null or is not one of the host's recording ports.
const std::vector<GraphicsOp>* RecordedOps(IGraphicsPort* port);
/// Forgets what `port` recorded (its graphics state stays as it is).
void ClearRecording(IGraphicsPort* port);
/// The recording as text, one operation a line.
std::string FormatRecording(const std::vector<GraphicsOp>& ops);

/// A new recording viewport covering `bounds` (window coordinates), with one reference; its
/// boss carries IViewPort and IGraphicsPort. Null when no host runs.
IViewPort* CreateRecordingViewPort(const PMRect& bounds);

}  // namespace pagehost::graphics
