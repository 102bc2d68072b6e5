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
    /// The heights of the capitals and of the lower-case x ("OS/2" version 2 on; else the tops
    /// of "H" and "x" as fractions of the ascent a Latin face usually has).
    double capHeight = 0.0, xHeight = 0.0;
    /// The underline's and the strikethrough's height of their middle above the baseline
    /// (negative: below) and thickness ("post" and "OS/2"; else common values).
    double underlinePosition = -0.1, underlineThickness = 0.05;
    double strikePosition = 0.26, strikeThickness = 0.05;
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
