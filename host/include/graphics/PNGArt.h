#pragma once
// PNG pictures: decoded once, shared by value, drawn through a graphics port.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "graphics/GraphicsTypes.h"
#include "types/IDFile.h"
#include "types/PMMatrix.h"

class IGraphicsPort;

/// A decoded picture: premultiplied ARGB pixels, 4 bytes each (native-endian 32-bit words),
/// rows of `Stride()` bytes. Copies share the pixels. A default-made image is invalid.
class PNGImage {
public:
    PNGImage() = default;

    /// The largest picture decoded: neither side above kMaxSide pixels, at most kMaxPixels in
    /// all (64 MiB of pixels). Checked from the header, before any pixel is decoded.
    static constexpr int32 kMaxSide = 8192;
    static constexpr int64_t kMaxPixels = 16 * 1024 * 1024;

    /// Decodes PNG bytes. An invalid image when the bytes are not a PNG the decoder reads whole
    /// (wrong signature, truncated, bad checksum, zero size) or the picture is larger than the
    /// caps above; `error` (optional) says why.
    static PNGImage Decode(const uint8_t* data, size_t size, std::string* error = nullptr);
    static PNGImage Decode(const std::vector<uint8_t>& data, std::string* error = nullptr) {
        return Decode(data.data(), data.size(), error);
    }
    /// Decodes JPEG bytes (baseline or progressive, greyscale, RGB or CMYK) the same way, under
    /// the same caps.
    static PNGImage DecodeJPEG(const uint8_t* data, size_t size, std::string* error = nullptr);

    bool IsValid() const { return pixels_ != nullptr; }
    int32 Width() const { return width_; }
    int32 Height() const { return height_; }
    int32 Stride() const { return stride_; }
    const uint8_t* Pixels() const { return pixels_ ? pixels_->data() : nullptr; }
    /// Where the picture came from ("plugin 0x11B400 #2200", "rollover ...", a file path), for
    /// recordings.
    const std::string& Source() const { return source_; }
    void SetSource(std::string source) { source_ = std::move(source); }

private:
    static PNGImage FromPixels(int32 width, int32 height, int32 stride,
                               std::shared_ptr<const std::vector<uint8_t>> pixels);

    std::shared_ptr<const std::vector<uint8_t>> pixels_;
    int32 width_ = 0;
    int32 height_ = 0;
    int32 stride_ = 0;
    std::string source_;
};

/// A picture control views draw: from a plug-in's PNG resources or from a file.
class PNGArt {
public:
    PNGArt() = default;

    /// Loads the PNG resource `rsrcID` of the loaded plug-in `pluginID` (kHostPluginID for the
    /// host's own), its rollover variant when `rollover`. Answers kFalse and leaves the art
    /// empty when the plug-in is not loaded, has no such picture (a missing rollover variant
    /// does not fall back to the normal one) or the picture does not decode.
    bool16 SetRsrc(PluginID pluginID, RsrcID rsrcID, bool16 rollover = kFalse);
    /// Loads a PNG or JPEG file (told apart by their first bytes). Answers kFalse and leaves the
    /// art empty when the file cannot be read (not a regular file, above
    /// file::kMaxPictureBytes) or does not decode.
    bool16 SetFile(const IDFile& file);
    /// Empties the art.
    void Clear() { image_ = PNGImage(); }

    bool16 IsValid() const { return image_.IsValid() ? kTrue : kFalse; }
    /// Size in pixels (one pixel per point when drawn); 0 when empty.
    int32 GetWidth() const { return image_.Width(); }
    int32 GetHeight() const { return image_.Height(); }
    const PNGImage& GetImage() const { return image_; }

    /// Draws the picture with its top-left corner at the origin of `where` (applied after the
    /// port's CTM). An empty art or a null port draws nothing.
    void Draw(IGraphicsPort* port, const PMMatrix& where) const;
    /// The same, faded as for a disabled control.
    void DrawDisabled(IGraphicsPort* port, const PMMatrix& where) const;

private:
    PNGImage image_;
};
