#pragma once
// The drawing module's parts: pictures of widget trees and recordings, and PNG and JPEG decoding.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/DrawingLibrary.h"
#include "ui/WidgetRender.h"

namespace pagehost::graphics::cairo {

bool RenderWidgets(const std::vector<RenderWidget>& widgets, const PMRect& area, double scale,
                   const std::string& file, std::string& error);
bool RenderRecording(const std::vector<GraphicsOp>& ops, const PMRect& area, double scale,
                     const std::string& file, std::string& error);
DecodedPNG DecodePNG(const uint8_t* data, size_t size);
DecodedPNG DecodeJPEG(const uint8_t* data, size_t size, int32_t maxSide, int64_t maxPixels);

}  // namespace pagehost::graphics::cairo
