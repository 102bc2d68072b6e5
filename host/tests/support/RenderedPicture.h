#pragma once
// A rendered picture read back with the host's own decoder, for tests that check its pixels.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "PNGArt.h"

class Picture {
public:
    explicit Picture(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        image_ = PNGImage::Decode(bytes);
    }
    bool Ok() const { return image_.IsValid(); }
    int Width() const { return image_.Width(); }
    int Height() const { return image_.Height(); }
    /// The pixel as 0xRRGGBB.
    uint32_t At(int x, int y) const {
        const uint8_t* row = image_.Pixels() + y * image_.Stride();
        return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF;
    }

private:
    PNGImage image_;
};
