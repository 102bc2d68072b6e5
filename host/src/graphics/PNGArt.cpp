// PNG pictures, decoded with cairo's PNG reader into premultiplied ARGB pixels.
#include "graphics/PNGArt.h"

#include <cairo.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "object/RunContext.h"
#include "graphics/IGraphicsPort.h"
#include "types/TextSupport.h"

namespace {

struct ByteReader {
    const uint8_t* data;
    size_t size;
    size_t pos;
};

cairo_status_t ReadBytes(void* closure, unsigned char* out, unsigned int length) {
    auto* r = static_cast<ByteReader*>(closure);
    if (r->size - r->pos < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, r->data + r->pos, length);
    r->pos += length;
    return CAIRO_STATUS_SUCCESS;
}

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

}  // namespace

PNGImage PNGImage::Decode(const uint8_t* data, size_t size, std::string* error) {
    auto fail = [error](const char* why) {
        if (error) *error = why;
        return PNGImage();
    };
    if (!data || size < sizeof kSignature || std::memcmp(data, kSignature, sizeof kSignature) != 0) {
        return fail("not a PNG picture (bad signature)");
    }
    ByteReader reader{data, size, 0};
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(&ReadBytes, &reader);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return fail("the PNG picture is damaged or cut short");
    }
    cairo_surface_flush(surface);
    PNGImage image;
    image.width_ = cairo_image_surface_get_width(surface);
    image.height_ = cairo_image_surface_get_height(surface);
    image.stride_ = image.width_ * 4;
    if (image.width_ <= 0 || image.height_ <= 0) {
        cairo_surface_destroy(surface);
        return fail("the PNG picture is empty");
    }
    // Keep the pixels in a format of our own, so that cairo stays an implementation detail.
    auto pixels = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(image.stride_) * image.height_);
    const uint8_t* src = cairo_image_surface_get_data(surface);
    const int srcStride = cairo_image_surface_get_stride(surface);
    for (int32 y = 0; y < image.height_; ++y) {
        std::memcpy(pixels->data() + static_cast<size_t>(y) * image.stride_,
                    src + static_cast<size_t>(y) * srcStride, static_cast<size_t>(image.stride_));
    }
    cairo_surface_destroy(surface);
    image.pixels_ = std::move(pixels);
    return image;
}

bool16 PNGArt::SetRsrc(PluginID pluginID, RsrcID rsrcID, bool16 rollover) {
    Clear();
    pagehost::RunContext* host = pagehost::RunContext::Current();
    const pagehost::res::ResourceSet* res = host ? host->Resources(pluginID) : nullptr;
    if (!res) return kFalse;
    for (const pagehost::res::PngIcon& icon : res->icons) {
        if (icon.id != rsrcID.Get() || icon.rollover != (rollover != 0)) continue;
        PNGImage image = PNGImage::Decode(icon.png);
        if (!image.IsValid()) return kFalse;
        image.SetSource(std::string(rollover ? "rollover " : "") + "plugin " +
                        textsupport::HexID(pluginID.Get()) + " #" + std::to_string(rsrcID.Get()));
        image_ = image;
        return kTrue;
    }
    return kFalse;
}

bool16 PNGArt::SetFile(const IDFile& file) {
    Clear();
    std::ifstream in(file.GetPath(), std::ios::binary);
    if (!in) return kFalse;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    PNGImage image = PNGImage::Decode(bytes);
    if (!image.IsValid()) return kFalse;
    image.SetSource(file.GetFileName());
    image_ = image;
    return kTrue;
}

void PNGArt::Draw(IGraphicsPort* port, const PMMatrix& where) const {
    if (port && image_.IsValid()) port->drawimage(image_, where, kFalse);
}

void PNGArt::DrawDisabled(IGraphicsPort* port, const PMMatrix& where) const {
    if (port && image_.IsValid()) port->drawimage(image_, where, kTrue);
}
