// PNG pictures, decoded by the drawing module (cairo's PNG reader) into premultiplied ARGB
// pixels.
#include "graphics/PNGArt.h"

#include <cstdio>
#include <cstring>

#include "object/RunContext.h"
#include "graphics/DrawingLibrary.h"
#include "graphics/IGraphicsPort.h"
#include "types/TextSupport.h"
#include "types/SafeFile.h"

namespace {

// The eight fixed bytes every PNG starts with, compared with memcmp below.
constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

}  // namespace

// On any failure, sets *error when a pointer is given and returns an invalid image. The size check
// runs before any decoding, so an oversized picture is rejected without allocating its pixels.
PNGImage PNGImage::Decode(const uint8_t* data, size_t size, std::string* error) {
    auto fail = [error](const char* why) {
        if (error) *error = why;
        return PNGImage();
    };
    if (!data || size < sizeof kSignature || std::memcmp(data, kSignature, sizeof kSignature) != 0) {
        return fail("not a PNG picture (bad signature)");
    }
    // The header chunk comes first and gives the size: a small file can describe a picture
    // whose pixels would not fit in memory.
    if (size >= 24 && std::memcmp(data + 12, "IHDR", 4) == 0) {
        // Reads a big-endian 32-bit value. IHDR's width sits at byte 16 and its height at byte 20,
        // after the 8-byte signature, the 4-byte chunk length and the 4-byte chunk type.
        const auto big = [data](size_t at) {
            return static_cast<uint32_t>(data[at]) << 24 | static_cast<uint32_t>(data[at + 1]) << 16 |
                   static_cast<uint32_t>(data[at + 2]) << 8 | data[at + 3];
        };
        const uint32_t width = big(16);
        const uint32_t height = big(20);
        // The product is taken in 64 bits so that two large 32-bit sides cannot wrap around and
        // slip under kMaxPixels.
        if (width > static_cast<uint32_t>(kMaxSide) || height > static_cast<uint32_t>(kMaxSide) ||
            static_cast<int64_t>(width) * height > kMaxPixels) {
            if (error) {
                *error = "the PNG picture is " + std::to_string(width) + "x" + std::to_string(height) +
                         " pixels, larger than the " + std::to_string(kMaxSide) + " pixels a side and " +
                         std::to_string(kMaxPixels) + " pixels in all that are read";
            }
            return PNGImage();
        }
    }
    std::string why;
    // The decoder comes from the drawing module at run time. When it cannot be found, why holds
    // the reason, which is passed on as the error.
    auto decode = reinterpret_cast<pagehost::graphics::DecodePNGEntry>(
        pagehost::graphics::DrawingEntry(pagehost::graphics::kDecodePNGEntry, why));
    if (!decode) return fail(why.c_str());
    pagehost::graphics::DecodedPNG decoded = decode(data, size);
    // Null pixels is the decoder's failure signal, and its own message is reported.
    if (!decoded.pixels) return fail(decoded.error.c_str());
    return FromPixels(decoded.width, decoded.height, decoded.stride, std::move(decoded.pixels));
}

// The pixel buffer is shared rather than copied, so copies of the image share one buffer.
PNGImage PNGImage::FromPixels(int32 width, int32 height, int32 stride,
                              std::shared_ptr<const std::vector<uint8_t>> pixels) {
    PNGImage image;
    image.width_ = width;
    image.height_ = height;
    image.stride_ = stride;
    image.pixels_ = std::move(pixels);
    return image;
}

PNGImage PNGImage::DecodeJPEG(const uint8_t* data, size_t size, std::string* error) {
    auto fail = [error](const char* why) {
        if (error) *error = why;
        return PNGImage();
    };
    // Only the first three bytes of the JPEG start marker are checked. The size limits are handed
    // to the decoder instead of being read from the file here.
    if (!data || size < 3 || data[0] != 0xFF || data[1] != 0xD8 || data[2] != 0xFF)
        return fail("not a JPEG picture (bad signature)");
    std::string why;
    auto decode = reinterpret_cast<pagehost::graphics::DecodeJPEGEntry>(
        pagehost::graphics::DrawingEntry(pagehost::graphics::kDecodeJPEGEntry, why));
    if (!decode) return fail(why.c_str());
    pagehost::graphics::DecodedPNG decoded = decode(data, size, kMaxSide, kMaxPixels);
    if (!decoded.pixels) return fail(decoded.error.c_str());
    return FromPixels(decoded.width, decoded.height, decoded.stride, std::move(decoded.pixels));
}

// Clearing first means every false return leaves the art empty. The first icon matching both the
// ID and the rollover flag decides the result; if it fails to decode, later entries are not tried.
// The source label reads, for example, "rollover plugin <hex ID> #12".
bool16 PNGArt::SetRsrc(PluginID pluginID, RsrcID rsrcID, bool16 rollover) {
    Clear();
    const pagehost::res::ResourceSet* res = pagehost::CurrentRunResources(pluginID);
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

// The format is chosen from the file's first bytes, not its name: the JPEG start marker selects
// the JPEG decoder, and anything else goes to the PNG decoder, which rejects non-PNG data. Files
// that cannot be read within kMaxPictureBytes give kFalse with the art cleared.
bool16 PNGArt::SetFile(const IDFile& file) {
    Clear();
    std::vector<uint8_t> bytes;
    std::string error;
    if (pagehost::file::ReadWholeFile(file.GetPath(), pagehost::file::kMaxPictureBytes, bytes, error) !=
        pagehost::file::ReadResult::kRead)
        return kFalse;
    const bool jpeg = bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
    PNGImage image = jpeg ? PNGImage::DecodeJPEG(bytes.data(), bytes.size()) : PNGImage::Decode(bytes);
    if (!image.IsValid()) return kFalse;
    image.SetSource(file.GetFileName());
    image_ = image;
    return kTrue;
}

// Draws nothing when there is no port or no image; Draw and DrawDisabled differ only in the dimmed
// flag.
void PNGArt::Draw(IGraphicsPort* port, const PMMatrix& where) const {
    if (port && image_.IsValid()) port->drawimage(image_, where, kFalse);
}

void PNGArt::DrawDisabled(IGraphicsPort* port, const PMMatrix& where) const {
    if (port && image_.IsValid()) port->drawimage(image_, where, kTrue);
}
