#pragma once
// The metrics of a TrueType or OpenType (glyf) font file, read from its tables: the character
// map of the Basic Multilingual Plane, each glyph's advance, the horizontal kerning pairs of the
// "kern" table, ascent and descent. Every length is a fraction of the em, so that a size makes
// points of it. Nothing else of the file is kept.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace pagehost::font {

struct TrueTypeMetrics {
    double ascent = 0.8, descent = 0.2;
    int32_t glyphCount = 0;
    /// The glyph of each character U+0000 to U+FFFF, 0 (".notdef") where the font has none.
    std::vector<uint16_t> glyphOf;
    /// The advance of each glyph.
    std::vector<float> advance;
    /// Kerning of a pair of glyphs, by (left << 16 | right).
    std::unordered_map<uint32_t, float> kerning;

    double Kerning(uint16_t left, uint16_t right) const {
        if (kerning.empty()) return 0.0;
        const auto found = kerning.find(static_cast<uint32_t>(left) << 16 | right);
        return found == kerning.end() ? 0.0 : found->second;
    }
};

/// Reads the font file at `path`; false (with `error` saying why) when the file cannot be read
/// or is not a font with the tables above.
bool ReadTrueTypeMetrics(const std::string& path, TrueTypeMetrics& metrics, std::string& error);

}  // namespace pagehost::font
