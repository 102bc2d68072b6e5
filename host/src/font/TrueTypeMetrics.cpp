// Reading a font file's metrics. Every offset is checked against the file's length, so a short or
// damaged file is refused rather than read past its end.
#include "font/TrueTypeMetrics.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace pagehost::font {
namespace {

class Bytes {
public:
    explicit Bytes(std::vector<unsigned char> data) : data_(std::move(data)) {}
    size_t Size() const { return data_.size(); }
    bool Has(size_t at, size_t count) const { return at <= data_.size() && count <= data_.size() - at; }
    uint16_t U16(size_t at) const {
        return Has(at, 2) ? static_cast<uint16_t>(data_[at] << 8 | data_[at + 1]) : 0;
    }
    int16_t S16(size_t at) const { return static_cast<int16_t>(U16(at)); }
    uint32_t U32(size_t at) const {
        return Has(at, 4) ? static_cast<uint32_t>(U16(at)) << 16 | U16(at + 2) : 0;
    }

private:
    std::vector<unsigned char> data_;
};

struct Table {
    size_t offset = 0, length = 0;
    bool found = false;
};

Table FindTable(const Bytes& file, const char* tag) {
    const uint16_t count = file.U16(4);
    const uint32_t wanted = static_cast<uint32_t>(tag[0]) << 24 | static_cast<uint32_t>(tag[1]) << 16 |
                            static_cast<uint32_t>(tag[2]) << 8 | static_cast<uint32_t>(tag[3]);
    for (uint16_t i = 0; i < count; ++i) {
        const size_t record = 12 + 16 * static_cast<size_t>(i);
        if (!file.Has(record, 16)) break;
        if (file.U32(record) != wanted) continue;
        Table t;
        t.offset = file.U32(record + 8);
        t.length = file.U32(record + 12);
        t.found = file.Has(t.offset, t.length);
        return t;
    }
    return Table();
}

// A format 4 subtable (segments of the BMP) into `glyphOf`.
bool ReadCmap4(const Bytes& file, size_t at, TrueTypeMetrics& m) {
    const size_t segments = file.U16(at + 6) / 2;
    const size_t ends = at + 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments,
                 ranges = deltas + 2 * segments;
    if (segments == 0 || !file.Has(ranges, 2 * segments)) return false;
    for (size_t s = 0; s < segments; ++s) {
        const uint32_t end = file.U16(ends + 2 * s), start = file.U16(starts + 2 * s);
        const uint16_t delta = file.U16(deltas + 2 * s), range = file.U16(ranges + 2 * s);
        for (uint32_t c = start; c <= end && c < 0xFFFF; ++c) {
            uint16_t glyph = 0;
            if (range == 0) {
                glyph = static_cast<uint16_t>(c + delta);
            } else {
                const size_t where = ranges + 2 * s + range + 2 * (c - start);
                if (!file.Has(where, 2)) continue;
                glyph = file.U16(where);
                if (glyph != 0) glyph = static_cast<uint16_t>(glyph + delta);
            }
            if (glyph < m.glyphCount) m.glyphOf[c] = glyph;
        }
    }
    return true;
}

// A format 12 subtable (groups of code points), its BMP part.
bool ReadCmap12(const Bytes& file, size_t at, TrueTypeMetrics& m) {
    const uint32_t groups = file.U32(at + 12);
    if (!file.Has(at + 16, static_cast<size_t>(groups) * 12)) return false;
    for (uint32_t g = 0; g < groups; ++g) {
        const size_t group = at + 16 + 12 * static_cast<size_t>(g);
        const uint32_t first = file.U32(group), last = file.U32(group + 4), glyph = file.U32(group + 8);
        for (uint32_t c = first; c <= last && c < 0xFFFF; ++c) {
            if (glyph + (c - first) < static_cast<uint32_t>(m.glyphCount))
                m.glyphOf[c] = static_cast<uint16_t>(glyph + (c - first));
        }
    }
    return true;
}

bool ReadCmap(const Bytes& file, const Table& cmap, TrueTypeMetrics& m) {
    const uint16_t count = file.U16(cmap.offset + 2);
    // The Unicode subtables, the full repertoire's (format 12) first.
    size_t best = 0;
    uint16_t bestFormat = 0;
    for (uint16_t i = 0; i < count; ++i) {
        const size_t record = cmap.offset + 4 + 8 * static_cast<size_t>(i);
        const uint16_t platform = file.U16(record), encoding = file.U16(record + 2);
        const size_t at = cmap.offset + file.U32(record + 4);
        const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
        const uint16_t format = file.U16(at);
        if (!unicode || !file.Has(at, 16) || (format != 4 && format != 12)) continue;
        if (bestFormat == 0 || (format == 12 && bestFormat == 4)) {
            best = at;
            bestFormat = format;
        }
    }
    if (bestFormat == 12) return ReadCmap12(file, best, m);
    if (bestFormat == 4) return ReadCmap4(file, best, m);
    return false;
}

// The horizontal pairs of format 0 subtables; other formats and minimum or cross-stream tables
// are left out.
void ReadKern(const Bytes& file, const Table& kern, double unitsPerEm, TrueTypeMetrics& m) {
    if (file.U16(kern.offset) != 0) return;
    const uint16_t tables = file.U16(kern.offset + 2);
    size_t at = kern.offset + 4;
    for (uint16_t t = 0; t < tables && file.Has(at, 14); ++t) {
        const uint16_t length = file.U16(at + 2), coverage = file.U16(at + 4);
        if ((coverage >> 8) == 0 && (coverage & 0x7) == 0x1) {
            const uint16_t pairs = file.U16(at + 6);
            for (uint16_t p = 0; p < pairs; ++p) {
                const size_t pair = at + 14 + 6 * static_cast<size_t>(p);
                if (!file.Has(pair, 6)) break;
                m.kerning[file.U32(pair)] = static_cast<float>(file.S16(pair + 4) / unitsPerEm);
            }
        }
        if (length < 14) break;
        at += length;
    }
}

}  // namespace

bool ReadTrueTypeMetrics(const std::string& path, TrueTypeMetrics& m, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    const Bytes file(std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {}));
    const uint32_t version = file.U32(0);
    if (version != 0x00010000 && version != 0x74727565 /* true */) {
        error = path + " is no TrueType font";
        return false;
    }
    const Table head = FindTable(file, "head"), hhea = FindTable(file, "hhea"),
                maxp = FindTable(file, "maxp"), hmtx = FindTable(file, "hmtx"),
                cmap = FindTable(file, "cmap");
    if (!head.found || !hhea.found || !maxp.found || !hmtx.found || !cmap.found || head.length < 54 ||
        hhea.length < 36 || maxp.length < 6) {
        error = path + " lacks a table of the font's metrics";
        return false;
    }
    const double unitsPerEm = file.U16(head.offset + 18);
    m.glyphCount = file.U16(maxp.offset + 4);
    const size_t hMetrics = file.U16(hhea.offset + 34);
    if (unitsPerEm < 16 || m.glyphCount == 0 || hMetrics == 0 || hmtx.length < 4 * hMetrics) {
        error = path + " has metrics out of range";
        return false;
    }
    m.ascent = file.S16(hhea.offset + 4) / unitsPerEm;
    m.descent = -file.S16(hhea.offset + 6) / unitsPerEm;
    m.capHeight = m.ascent * 0.72;
    m.xHeight = m.ascent * 0.52;
    m.strikePosition = m.xHeight / 2;
    if (const Table os2 = FindTable(file, "OS/2"); os2.found && os2.length >= 30) {
        const int16_t size = file.S16(os2.offset + 26), position = file.S16(os2.offset + 28);
        if (size > 0) {
            m.strikeThickness = size / unitsPerEm;
            m.strikePosition = position / unitsPerEm + m.strikeThickness / 2;
        }
        if (os2.length >= 90 && file.U16(os2.offset) >= 2) {
            const int16_t x = file.S16(os2.offset + 86), cap = file.S16(os2.offset + 88);
            if (x > 0) m.xHeight = x / unitsPerEm;
            if (cap > 0) m.capHeight = cap / unitsPerEm;
            if (size <= 0) m.strikePosition = m.xHeight / 2;
        }
    }
    // The underline's position in "post" is its top edge's.
    if (const Table post = FindTable(file, "post"); post.found && post.length >= 12) {
        const int16_t position = file.S16(post.offset + 8), thickness = file.S16(post.offset + 10);
        if (thickness > 0) {
            m.underlineThickness = thickness / unitsPerEm;
            m.underlinePosition = position / unitsPerEm - m.underlineThickness / 2;
        }
    }
    m.advance.assign(static_cast<size_t>(m.glyphCount), 0.0F);
    for (size_t g = 0; g < m.advance.size(); ++g) {
        const size_t metric = hmtx.offset + 4 * std::min(g, hMetrics - 1);
        m.advance[g] = static_cast<float>(file.U16(metric) / unitsPerEm);
    }
    m.glyphOf.assign(0x10000, 0);
    if (!ReadCmap(file, cmap, m)) {
        error = path + " has no Unicode character map";
        return false;
    }
    if (const Table kern = FindTable(file, "kern"); kern.found) ReadKern(file, kern, unitsPerEm, m);
    return true;
}

}  // namespace pagehost::font
