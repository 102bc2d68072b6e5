// PNG pictures, decoded by the drawing module (cairo's PNG reader) into premultiplied ARGB
// pixels.
#include "graphics/PNGArt.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "object/RunContext.h"
#include "graphics/DrawingLibrary.h"
#include "graphics/IGraphicsPort.h"
#include "types/TextSupport.h"

namespace {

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
    std::string why;
    auto decode = reinterpret_cast<pagehost::graphics::DecodePNGEntry>(
        pagehost::graphics::DrawingEntry(pagehost::graphics::kDecodePNGEntry, why));
    if (!decode) return fail(why.c_str());
    pagehost::graphics::DecodedPNG decoded = decode(data, size);
    if (!decoded.pixels) return fail(decoded.error.c_str());
    PNGImage image;
    image.width_ = decoded.width;
    image.height_ = decoded.height;
    image.stride_ = decoded.stride;
    image.pixels_ = std::move(decoded.pixels);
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
