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
