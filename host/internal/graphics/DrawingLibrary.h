#pragma once
// The host's drawing with cairo and fontconfig lives in a module of its own (pagehost_cairo.so,
// beside libpagehost; sources in host/render/), loaded the first time a picture is drawn or
// decoded: the two libraries and what they need would otherwise be mapped at every start of
// the host. The module exports one C entry per job; PNGArt.h and ui/WidgetRender.h are the
// host's side of them.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "graphics/GraphicsRecording.h"
#include "types/PMRect.h"

namespace pagehost::graphics {

/// A PNG decoded into premultiplied ARGB pixels, rows of `stride` bytes; `pixels` null and
/// `error` set when the bytes are not a PNG the decoder reads whole.
struct DecodedPNG {
    int32_t width = 0;
    int32_t height = 0;
    int32_t stride = 0;
    std::shared_ptr<std::vector<uint8_t>> pixels;
    std::string error;
};

/// The module's entries and their types (the widget picture's is declared beside its caller).
constexpr const char* kDecodePNGEntry = "PageHostDecodePNG";
using DecodePNGEntry = DecodedPNG (*)(const uint8_t* data, size_t size);
/// A JPEG decoded the same way, refused before any pixel is decoded when its header gives more
/// than `maxSide` pixels a side or `maxPixels` in all.
constexpr const char* kDecodeJPEGEntry = "PageHostDecodeJPEG";
using DecodeJPEGEntry = DecodedPNG (*)(const uint8_t* data, size_t size, int32_t maxSide, int64_t maxPixels);
constexpr const char* kRenderRecordingEntry = "PageHostRenderRecording";
using RenderRecordingEntry = bool (*)(const std::vector<GraphicsOp>& ops, const PMRect& area, double scale,
                                      const std::string& file, std::string& error);
constexpr const char* kRenderWidgetsEntry = "PageHostRenderWidgets";

/// The module's file name, in the folder of libpagehost itself.
constexpr const char* kDrawingModule = "pagehost_cairo.so";

/// The entry `name` of the module, which is loaded on the first call and stays loaded; null
/// with `error` set when the module cannot be loaded or lacks the entry.
void* DrawingEntry(const char* name, std::string& error);

}  // namespace pagehost::graphics
