#pragma once
// The graphics port (interface 0x1605): a PostScript-like drawing surface. Every viewport boss
// carries one. This host's port draws nothing itself: it records every call (see
// GraphicsRecording.h), so that tests can assert what a view drew and pagehost can replay the
// recording into a picture.
//
// Coordinates are those of the current transformation matrix (CTM). A graphics context made
// for a view sets the CTM so that the view's frame moved to (0, 0) is the origin.
#include "graphics/GraphicsTypes.h"
#include "object/IPMUnknown.h"
#include "types/PMMatrix.h"
#include "types/PMString.h"

class PNGImage;

class IGraphicsPort : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1605 };

    // Graphics state: colour, line width, line cap/join, miter limit, opacity, CTM, current
    // path and current font are saved and restored together.
    /// Pushes the graphics state.
    virtual void gsave() = 0;
    /// Pops the last pushed state. Without a matching gsave nothing changes; the call is still
    /// recorded so that an unbalanced view is visible in its recording.
    virtual void grestore() = 0;

    // Colour.
    virtual void setrgbcolor(PMReal red, PMReal green, PMReal blue) = 0;
    virtual void setgray(PMReal gray) = 0;

    // Single-value state.
    virtual void setlinewidth(PMReal width) = 0;
    /// 0 butt, 1 round, 2 square.
    virtual void setlinecap(int32 cap) = 0;
    /// 0 miter, 1 round, 2 bevel.
    virtual void setlinejoin(int32 join) = 0;
    virtual void setmiterlimit(PMReal limit) = 0;
    /// 0 transparent to 1 opaque.
    virtual void setopacity(PMReal opacity) = 0;

    // Matrices: each applies before what the CTM already does (as PostScript's concat).
    virtual void concat(const PMMatrix& m) = 0;
    virtual void translate(PMReal tx, PMReal ty) = 0;
    virtual void scale(PMReal sx, PMReal sy) = 0;
    /// The CTM now.
    virtual PMMatrix currentmatrix() const = 0;

    // Paths.
    virtual void newpath() = 0;
    virtual void moveto(PMReal x, PMReal y) = 0;
    /// A lineto without a current point starts the path there.
    virtual void lineto(PMReal x, PMReal y) = 0;
    virtual void curveto(PMReal x1, PMReal y1, PMReal x2, PMReal y2, PMReal x3, PMReal y3) = 0;
    virtual void closepath() = 0;
    /// Adds a closed rectangle from (x, y) with the given width and height to the path.
    virtual void rectpath(PMReal x, PMReal y, PMReal width, PMReal height) = 0;
    virtual void rectpath(const PMRect& r) = 0;
    /// Strokes the current path with the current colour and line width and clears the path.
    virtual void stroke() = 0;
    /// Fills the current path (non-zero winding) and clears the path.
    virtual void fill() = 0;
    virtual void eofill() = 0;
    /// Intersects the clip with the current path and clears the path.
    virtual void clip() = 0;
    /// Fill or stroke one rectangle without touching the current path.
    virtual void rectfill(PMReal x, PMReal y, PMReal width, PMReal height) = 0;
    virtual void rectfill(const PMRect& r) = 0;
    virtual void rectstroke(PMReal x, PMReal y, PMReal width, PMReal height) = 0;
    virtual void rectstroke(const PMRect& r) = 0;

    // Symbols (text): glyphs of an interface font at the current point.
    /// Selects an interface font (ID as the session's interface fonts know it) and a size in
    /// points. An unknown ID is recorded and draws with the host's dialog font.
    virtual void selectfont(int32 fontID, PMReal pointSize) = 0;
    /// Draws `text` with its baseline at the current point and moves the current point right
    /// by the text's width in the current font. Without a current point it draws at (0, 0).
    virtual void show(const PMString& text) = 0;

    // Images.
    /// Draws `image` with its top-left corner at (0, 0) of `where` applied after the CTM, one
    /// image pixel per point; `dimmed` draws it faded as for a disabled control. An invalid
    /// image draws nothing (and records nothing).
    virtual void drawimage(const PNGImage& image, const PMMatrix& where, bool16 dimmed) = 0;
};
