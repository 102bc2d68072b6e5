#pragma once
// What the graphics area's files share: the recording port's own class, so that graphics
// contexts can place a view without recording anything, and the context stack.
#include <vector>

#include "graphics/GraphicsRecording.h"
#include "graphics/IGraphicsPort.h"

namespace pagehost::graphics {

/// The state a graphics context finds and must leave behind.
struct PortMark {
    size_t depth = 0;
};

/// The recording port's internals as graphics contexts use them.
class RecordingPortAccess {
public:
    virtual ~RecordingPortAccess() = default;
    /// Starts drawing for a view: records a begin marker, saves the state and sets the CTM to
    /// `contentToWindow` (what the view sees as its origin).
    virtual PortMark BeginView(const PMMatrix& contentToWindow, WidgetID view) = 0;
    /// Drops every state the view left pushed, restores what BeginView saved and records an end
    /// marker.
    virtual void EndView(const PortMark& mark) = 0;
    /// Records a glyph (ShowGlyph).
    virtual void Glyph(const std::u16string& glyph, PMReal x, PMReal y, PMReal width, PMReal size,
                       PMReal ascent, PMReal descent, const GlyphFace& face) = 0;
};

/// The port's internals, or null for a port that is not the host's recording port.
RecordingPortAccess* AccessRecordingPort(IGraphicsPort* port);

/// Formats a number as recordings print it: at most 3 decimals, no trailing zeros.
std::string FormatNumber(PMReal value);

}  // namespace pagehost::graphics
