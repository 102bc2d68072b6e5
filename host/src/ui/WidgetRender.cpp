// Pictures of widget trees and recordings: drawn by the drawing module (graphics/DrawingLibrary.h),
// which this loads on the first picture.
#include "ui/WidgetRender.h"

#include "graphics/DrawingLibrary.h"

namespace pagehost::graphics {

using RenderWidgetsEntry = bool (*)(const std::vector<RenderWidget>& widgets, const PMRect& area,
                                    double scale, const std::string& file, std::string& error);

bool RenderWidgetsToPNG(const std::vector<RenderWidget>& widgets, const PMRect& area, double scale,
                        const std::string& file, std::string& error) {
    auto render = reinterpret_cast<RenderWidgetsEntry>(DrawingEntry(kRenderWidgetsEntry, error));
    return render && render(widgets, area, scale, file, error);
}

bool RenderRecordingToPNG(const std::vector<GraphicsOp>& ops, const PMRect& area, double scale,
                          const std::string& file, std::string& error) {
    auto render = reinterpret_cast<RenderRecordingEntry>(DrawingEntry(kRenderRecordingEntry, error));
    return render && render(ops, area, scale, file, error);
}

}  // namespace pagehost::graphics
