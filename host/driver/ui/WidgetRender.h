#pragma once
// Pictures of what the person would see: a widget tree (a dialog, a panel, any widget and what
// lies below it) or a recording, drawn with a real 2-D library into a PNG file. Standard
// widgets are drawn plainly from their kind, frame, text and value; views that draw themselves
// (custom control views) are asked to Draw into a recording port whose recording is replayed.
#include <string>
#include <vector>

#include "graphics/GraphicsRecording.h"
#include "types/PMRect.h"

class IPMUnknown;

namespace pagehost::graphics {

/// One widget to draw, parents before children.
struct RenderWidget {
    IPMUnknown* boss = nullptr;  // its boss, no reference; asked to Draw when it has a view
    WidgetID id;
    std::string kind;  // the view resource's kind ("button", "check-box", "custom", ...)
    PMRect bounds;     // in window coordinates
    std::string text;  // UTF-8
    std::string value;
    bool enabled = true;
    bool shown = true;  // false: neither it nor anything inside it is drawn
    std::vector<std::string> entries;
    std::vector<int> selected;
    int triState = -1;  // check boxes and radio buttons: 0 off, 1 mixed, 2 on
    bool pressed = false;
};

/// Renders `widgets` into a PNG file of `area` (window coordinates) at `scale` pixels per point.
/// Answers false with a one-line reason in `error` when the picture cannot be made or written.
bool RenderWidgetsToPNG(const std::vector<RenderWidget>& widgets, const PMRect& area, double scale,
                        const std::string& file, std::string& error);

/// Replays a recording into a PNG file of `area` on a white ground.
bool RenderRecordingToPNG(const std::vector<GraphicsOp>& ops, const PMRect& area, double scale,
                          const std::string& file, std::string& error);

}  // namespace pagehost::graphics
