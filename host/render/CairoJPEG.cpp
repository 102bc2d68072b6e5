// JPEG decoding with libjpeg, into the same premultiplied ARGB pixels as PNGs (every JPEG pixel
// is opaque). A picture larger than the caps is refused from its header, before any pixel is
// decoded; a damaged one is refused with libjpeg's reason.
// jpeglib.h needs size_t and FILE declared before it.
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>

#include <csetjmp>
#include <cstring>
#include <string>

#include "CairoDrawing.h"

namespace pagehost::graphics::cairo {
namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void OnError(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    errors->base.format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

void OnMessage(j_common_ptr) {}  // warnings go nowhere

// Decodes into `pixels` (rows of width * 4 bytes); answers "" or the reason. Every object
// with a destructor is the caller's, so a jump out of libjpeg skips none.
const char* Decode(jpeg_decompress_struct& info, ErrorManager& errors, const uint8_t* data, size_t size,
                   int32_t maxSide, int64_t maxPixels, std::vector<uint8_t>& pixels,
                   std::vector<uint8_t>& row, int32_t& width, int32_t& height) {
    if (setjmp(errors.jump)) return errors.message;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    if (info.image_width > static_cast<JDIMENSION>(maxSide) ||
        info.image_height > static_cast<JDIMENSION>(maxSide) ||
        static_cast<int64_t>(info.image_width) * info.image_height > maxPixels)
        return "the JPEG picture is larger than the pixels a side and in all that are read";
    // CMYK stays CMYK (libjpeg converts no further); everything else comes as RGB.
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&info);
    width = static_cast<int32_t>(info.output_width);
    height = static_cast<int32_t>(info.output_height);
    const int channels = info.output_components;
    pixels.assign(static_cast<size_t>(width) * height * 4, 0);
    row.assign(static_cast<size_t>(width) * channels, 0);
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[1] = {row.data()};
        const size_t y = info.output_scanline;
        jpeg_read_scanlines(&info, rows, 1);
        auto* out = reinterpret_cast<uint32_t*>(pixels.data() + y * width * 4);
        for (int32_t x = 0; x < width; ++x) {
            const uint8_t* p = row.data() + static_cast<size_t>(x) * channels;
            uint32_t r = p[0], g = p[1], b = p[2];
            if (cmyk) {
                // Adobe's CMYK JPEGs store the inks inverted.
                const uint32_t k = info.saw_Adobe_marker ? p[3] : 255 - p[3];
                r = info.saw_Adobe_marker ? p[0] * k / 255 : (255 - p[0]) * k / 255;
                g = info.saw_Adobe_marker ? p[1] * k / 255 : (255 - p[1]) * k / 255;
                b = info.saw_Adobe_marker ? p[2] * k / 255 : (255 - p[2]) * k / 255;
            }
            out[x] = 0xFF000000u | r << 16 | g << 8 | b;
        }
    }
    jpeg_finish_decompress(&info);
    return "";
}

}  // namespace

DecodedPNG DecodeJPEG(const uint8_t* data, size_t size, int32_t maxSide, int64_t maxPixels) {
    DecodedPNG image;
    jpeg_decompress_struct info;
    ErrorManager errors;
    std::memset(&info, 0, sizeof info);
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnError;
    errors.base.output_message = OnMessage;
    errors.message[0] = '\0';
    auto pixels = std::make_shared<std::vector<uint8_t>>();
    std::vector<uint8_t> row;
    int32_t width = 0, height = 0;
    const std::string why = Decode(info, errors, data, size, maxSide, maxPixels, *pixels, row, width, height);
    jpeg_destroy_decompress(&info);
    if (!why.empty() || width <= 0 || height <= 0) {
        image.error = why.empty() ? "the JPEG picture is empty" : "the JPEG picture is damaged: " + why;
        return image;
    }
    image.width = width;
    image.height = height;
    image.stride = width * 4;
    image.pixels = std::move(pixels);
    return image;
}

}  // namespace pagehost::graphics::cairo
