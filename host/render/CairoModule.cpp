// The drawing module's entries, which libpagehost looks up by name when it needs them
// (graphics/DrawingLibrary.h).
#include "CairoDrawing.h"

namespace cairo = pagehost::graphics::cairo;
using pagehost::graphics::GraphicsOp;
using pagehost::graphics::RenderWidget;

// Each entry gets C linkage, so its exported name is its plain name with no C++ mangling to look
// up, and default visibility, so the symbol stays exported even when the module is built with
// symbols hidden by default.
#define PAGEHOST_DRAWING_ENTRY extern "C" __attribute__((visibility("default")))

// Each entry only forwards its arguments to the function of the same job in the module's own
// namespace and returns that function's result as it is.
PAGEHOST_DRAWING_ENTRY pagehost::graphics::DecodedPNG PageHostDecodePNG(const uint8_t* data, size_t size) {
    return cairo::DecodePNG(data, size);
}

// maxSide and maxPixels are passed on as the caps DecodeJPEG checks against the picture's header,
// before any pixel is decoded.
PAGEHOST_DRAWING_ENTRY pagehost::graphics::DecodedPNG PageHostDecodeJPEG(const uint8_t* data, size_t size,
                                                                         int32_t maxSide, int64_t maxPixels) {
    return cairo::DecodeJPEG(data, size, maxSide, maxPixels);
}

// The file argument is the path the PNG picture is written to; error receives the reason when the
// answer is false.
PAGEHOST_DRAWING_ENTRY bool PageHostRenderRecording(const std::vector<GraphicsOp>& ops, const PMRect& area,
                                                    double scale, const std::string& file,
                                                    std::string& error) {
    return cairo::RenderRecording(ops, area, scale, file, error);
}

PAGEHOST_DRAWING_ENTRY bool PageHostRenderWidgets(const std::vector<RenderWidget>& widgets,
                                                  const PMRect& area, double scale, const std::string& file,
                                                  std::string& error) {
    return cairo::RenderWidgets(widgets, area, scale, file, error);
}
