#pragma once
// The metrics of a TrueType or OpenType (glyf) font file, read from its tables as they are asked
// for: the glyph of a character of the Basic Multilingual Plane (its character map), a glyph's
// advance, the horizontal kerning of a pair of glyphs (the "kern" table's sorted pairs), ascent and
// descent. Every length is a fraction of the em, so that a size makes points of it. The file's
// bytes are kept; opening it checks only where its tables lie, so a face costs nothing per
// character or pair until one is asked for.
#include <cstdint>
#include <memory>
#include <string>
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

    /// The glyph of character `c`, 0 (".notdef") where the font has none.
    uint16_t GlyphOf(uint32_t c) const;
    /// The advance of glyph `glyph` (that of glyph 0 past the last).
    double Advance(uint16_t glyph) const;
    /// Kerning of a pair of glyphs.
    double Kerning(uint16_t left, uint16_t right) const;
    /// Whether the font has kerning pairs at all.
    bool HasKerning() const { return !pairTables_.empty(); }

private:
    friend bool ReadTrueTypeMetrics(const std::string& path, TrueTypeMetrics& metrics, std::string& error);
    struct Table {
        size_t offset = 0, length = 0;
        bool found = false;
    };
    Table FindTable(const char* tag) const;
    uint16_t U16(size_t at) const;
    uint32_t U32(size_t at) const;
    bool Has(size_t at, size_t count) const { return at <= size_ && count <= size_ - at; }

    // The whole file, read into storage that is not cleared first (a face is hundreds of
    // kilobytes); shared by copies of the metrics.
    std::shared_ptr<unsigned char[]> bytes_;
    size_t size_ = 0;
    double unitsPerEm_ = 1000;
    size_t hmtx_ = 0, hMetrics_ = 0;
    size_t cmap_ = 0;      // the Unicode subtable used
    uint16_t format_ = 0;  // its format, 4 or 12
    struct Pairs {
        size_t at;  // the first pair
        uint16_t count;
    };
    std::vector<Pairs> pairTables_;  // the horizontal format 0 subtables
};

/// Reads the font file at `path`; false (with `error` saying why) when the file cannot be read
/// or is not a font with the tables above.
bool ReadTrueTypeMetrics(const std::string& path, TrueTypeMetrics& metrics, std::string& error);

}  // namespace pagehost::font
