// PNG decoding with cairo's PNG reader, into pixels of the host's own (so that cairo stays
// inside this module).
#include <cairo.h>

#include <cstring>

#include "CairoDrawing.h"

namespace pagehost::graphics::cairo {
namespace {

// The read position over an in-memory PNG: pos starts at 0 and never passes size, because
// ReadBytes only advances it by a length it has checked still fits.
struct ByteReader {
    const uint8_t* data;
    size_t size;
    size_t pos;
};

cairo_status_t ReadBytes(void* closure, unsigned char* out, unsigned int length) {
    auto* r = static_cast<ByteReader*>(closure);
    // Comparing the bytes left (size - pos, never negative since pos <= size) with the length
    // asked cannot overflow. A request past the end fails whole, and the surface cairo makes is
    // then in error, which DecodePNG reports as damaged or cut short.
    if (r->size - r->pos < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, r->data + r->pos, length);
    r->pos += length;
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

DecodedPNG DecodePNG(const uint8_t* data, size_t size) {
    DecodedPNG image;
    ByteReader reader{data, size, 0};
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(&ReadBytes, &reader);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        image.error = "the PNG picture is damaged or cut short";
        return image;
    }
    // Flushed before its data is read directly, so that the bytes copied below are cairo's
    // finished pixels.
    cairo_surface_flush(surface);
    image.width = cairo_image_surface_get_width(surface);
    image.height = cairo_image_surface_get_height(surface);
    // The copy packs rows tightly at 4 bytes a pixel: cairo's own row stride (srcStride) may be
    // longer, so each row's padding is left behind.
    image.stride = image.width * 4;
    if (image.width <= 0 || image.height <= 0) {
        cairo_surface_destroy(surface);
        image.error = "the PNG picture is empty";
        return image;
    }
    // For example, a 3 x 2 picture gets 3 * 4 * 2 = 24 bytes.
    auto pixels = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(image.stride) * image.height);
    const uint8_t* src = cairo_image_surface_get_data(surface);
    const int srcStride = cairo_image_surface_get_stride(surface);
    for (int32_t y = 0; y < image.height; ++y) {
        std::memcpy(pixels->data() + static_cast<size_t>(y) * image.stride,
                    src + static_cast<size_t>(y) * srcStride, static_cast<size_t>(image.stride));
    }
    cairo_surface_destroy(surface);
    image.pixels = std::move(pixels);
    return image;
}

}  // namespace pagehost::graphics::cairo
