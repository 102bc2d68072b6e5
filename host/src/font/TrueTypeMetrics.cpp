// Reading a font file's metrics. Every offset is checked against the file's length, so a short or
// damaged file is refused rather than read past its end.
#include "font/TrueTypeMetrics.h"

#include <algorithm>
#include <fstream>

namespace pagehost::font {

uint16_t TrueTypeMetrics::U16(size_t at) const {
    // Values are big-endian, as in the font file. A read that would pass the end of the file gives
    // 0 instead, and every parser below relies on that.
    return Has(at, 2) ? static_cast<uint16_t>(bytes_[at] << 8 | bytes_[at + 1]) : 0;
}
uint32_t TrueTypeMetrics::U32(size_t at) const {
    return Has(at, 4) ? static_cast<uint32_t>(U16(at)) << 16 | U16(at + 2) : 0;
}

uint16_t TrueTypeMetrics::GlyphOf(uint32_t c) const {
    // Only the Basic Multilingual Plane below U+FFFF is looked up, even when the map is format 12.
    if (c >= 0xFFFF) return 0;
    uint32_t glyph = 0;
    if (format_ == 4) {
        // The segments are sorted by their last character: the first that ends at or after `c`.
        const size_t segments = U16(cmap_ + 6) / 2;
        const size_t ends = cmap_ + 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments,
                     ranges = deltas + 2 * segments;
        size_t low = 0, high = segments;
        while (low < high) {
            const size_t mid = (low + high) / 2;
            if (U16(ends + 2 * mid) < c)
                low = mid + 1;
            else
                high = mid;
        }
        // When no segment ends at or after `c`, the character lies past every segment.
        if (low == segments) return 0;
        const uint32_t start = U16(starts + 2 * low);
        if (c < start) return 0;
        const uint16_t delta = U16(deltas + 2 * low), range = U16(ranges + 2 * low);
        if (range == 0) {
            // The sum wraps at 16 bits, so a delta of 0xFFFD maps character 0x41 to glyph 0x3E.
            glyph = static_cast<uint16_t>(c + delta);
        } else {
            // The range offset counts from the position of its own entry, so the glyph index lies
            // that many bytes past it, plus 2 bytes for each character past the segment's start.
            // This position is checked here because the preparse checks only the four arrays.
            const size_t where = ranges + 2 * low + range + 2 * (c - start);
            if (!Has(where, 2)) return 0;
            glyph = U16(where);
            if (glyph != 0) glyph = static_cast<uint16_t>(glyph + delta);
        }
    } else if (format_ == 12) {
        // The groups are sorted by their first character.
        const uint32_t groups = U32(cmap_ + 12);
        size_t low = 0, high = groups;
        while (low < high) {
            const size_t mid = (low + high) / 2;
            // Each 12-byte group holds its first character, last character and first glyph; the
            // search finds the first group whose last character is at or after `c`.
            if (U32(cmap_ + 16 + 12 * mid + 4) < c)
                low = mid + 1;
            else
                high = mid;
        }
        if (low == groups) return 0;
        const size_t group = cmap_ + 16 + 12 * low;
        const uint32_t first = U32(group);
        if (c < first) return 0;
        // Glyphs run on from the group's first glyph, so character first+3 maps to glyph start+3.
        glyph = U32(group + 8) + (c - first);
    }
    // A glyph at or past the font's glyph count becomes 0, so callers never index past the
    // metrics.
    return glyph < static_cast<uint32_t>(glyphCount) ? static_cast<uint16_t>(glyph) : 0;
}

double TrueTypeMetrics::Advance(uint16_t glyph) const {
    // Glyphs from hMetrics_ on share the last long metric's advance, which the min below selects;
    // each long metric is 4 bytes, with the advance first.
    const size_t g = glyph < glyphCount ? glyph : 0;
    // Kept as single precision, as the metrics always were: composition depends on every bit.
    return static_cast<float>(U16(hmtx_ + 4 * std::min(g, hMetrics_ - 1)) / unitsPerEm_);
}

double TrueTypeMetrics::Kerning(uint16_t left, uint16_t right) const {
    // A format 0 pair stores the left and right glyphs as two big-endian 16-bit values, so reading
    // both as one 32-bit value gives this key; for example, left 3 and right 7 give 0x00030007.
    const uint32_t key = static_cast<uint32_t>(left) << 16 | right;
    double sum = 0;  // the last subtable holding the pair gives it
    // Each subtable's pairs are sorted by their two glyphs.
    for (const Pairs& pairs : pairTables_) {
        size_t low = 0, high = pairs.count;
        while (low < high) {
            const size_t mid = (low + high) / 2;
            if (U32(pairs.at + 6 * mid) < key)
                low = mid + 1;
            else
                high = mid;
        }
        // The signed value follows the key at +4, and it is rounded to single precision like the
        // advances.
        if (low < pairs.count && U32(pairs.at + 6 * low) == key)
            sum = static_cast<float>(static_cast<int16_t>(U16(pairs.at + 6 * low + 4)) / unitsPerEm_);
    }
    return sum;
}

TrueTypeMetrics::Table TrueTypeMetrics::FindTable(const char* tag) const {
    // The table count is at offset 4, and 16-byte records start at 12, holding the tag, checksum,
    // offset and length.
    const uint16_t count = U16(4);
    const uint32_t wanted = static_cast<uint32_t>(tag[0]) << 24 | static_cast<uint32_t>(tag[1]) << 16 |
                            static_cast<uint32_t>(tag[2]) << 8 | static_cast<uint32_t>(tag[3]);
    for (uint16_t i = 0; i < count; ++i) {
        const size_t record = 12 + 16 * static_cast<size_t>(i);
        if (!Has(record, 16)) break;
        if (U32(record) != wanted) continue;
        Table t;
        t.offset = U32(record + 8);
        t.length = U32(record + 12);
        // A table counts as found only if it lies wholly within the file, so later reads inside it
        // need only its length.
        t.found = Has(t.offset, t.length);
        return t;
    }
    return Table();
}

bool ReadTrueTypeMetrics(const std::string& path, TrueTypeMetrics& m, std::string& error) {
    // The file is opened at its end so that tellg gives its size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    const std::streamoff size = in.tellg();
    in.seekg(0);
    m.size_ = size > 0 ? static_cast<size_t>(size) : 0;
    // At least one byte is allocated so the pointer is never empty, even for a zero-length file.
    m.bytes_.reset(new unsigned char[m.size_ == 0 ? 1 : m.size_]);
    if (size <= 0 || !in.read(reinterpret_cast<char*>(m.bytes_.get()), size)) {
        m.size_ = 0;
        error = "cannot read " + path;
        return false;
    }
    const uint32_t version = m.U32(0);
    if (version != 0x00010000 && version != 0x74727565 /* true */) {
        error = path + " is no TrueType font";
        return false;
    }
    using Table = TrueTypeMetrics::Table;
    const Table head = m.FindTable("head"), hhea = m.FindTable("hhea"), maxp = m.FindTable("maxp"),
                hmtx = m.FindTable("hmtx"), cmap = m.FindTable("cmap");
    // The minimum lengths cover the last field read from each table: head+18, hhea+34 and maxp+4.
    if (!head.found || !hhea.found || !maxp.found || !hmtx.found || !cmap.found || head.length < 54 ||
        hhea.length < 36 || maxp.length < 6) {
        error = path + " lacks a table of the font's metrics";
        return false;
    }
    m.unitsPerEm_ = m.U16(head.offset + 18);
    m.glyphCount = m.U16(maxp.offset + 4);
    m.hMetrics_ = m.U16(hhea.offset + 34);
    m.hmtx_ = hmtx.offset;
    // hmtx must hold 4 bytes for each long metric, so Advance stays inside it.
    if (m.unitsPerEm_ < 16 || m.glyphCount == 0 || m.hMetrics_ == 0 || hmtx.length < 4 * m.hMetrics_) {
        error = path + " has metrics out of range";
        return false;
    }
    m.ascent = static_cast<int16_t>(m.U16(hhea.offset + 4)) / m.unitsPerEm_;
    // The descender is stored negative; it is negated so that descent is a positive depth. For
    // example, -200 with 1000 units per em gives 0.2.
    m.descent = -static_cast<int16_t>(m.U16(hhea.offset + 6)) / m.unitsPerEm_;
    const double unitsPerEm = m.unitsPerEm_;
    const auto S16 = [&m](size_t at) { return static_cast<int16_t>(m.U16(at)); };
    // These are fallbacks for when OS/2 gives nothing better.
    m.capHeight = m.ascent * 0.72;
    m.xHeight = m.ascent * 0.52;
    m.strikePosition = m.xHeight / 2;
    if (const Table os2 = m.FindTable("OS/2"); os2.found && os2.length >= 30) {
        const int16_t size = S16(os2.offset + 26), position = S16(os2.offset + 28);
        if (size > 0) {
            m.strikeThickness = size / unitsPerEm;
            // The OS/2 position is the stroke's lower edge, and half the thickness is added to
            // reach its middle. For example, size 50 and position 250 at 1000 units give 0.05 and
            // 0.275.
            m.strikePosition = position / unitsPerEm + m.strikeThickness / 2;
        }
        if (os2.length >= 90 && m.U16(os2.offset) >= 2) {
            const int16_t x = S16(os2.offset + 86), cap = S16(os2.offset + 88);
            if (x > 0) m.xHeight = x / unitsPerEm;
            if (cap > 0) m.capHeight = cap / unitsPerEm;
            // Without a strikeout size, the position follows the more accurate x-height.
            if (size <= 0) m.strikePosition = m.xHeight / 2;
        }
    }
    // The underline's position in "post" is its top edge's.
    if (const Table post = m.FindTable("post"); post.found && post.length >= 12) {
        const int16_t position = S16(post.offset + 8), thickness = S16(post.offset + 10);
        if (thickness > 0) {
            m.underlineThickness = thickness / unitsPerEm;
            // Half the thickness is subtracted to reach the middle. For example, position -100 and
            // thickness 50 at 1000 units give -0.125.
            m.underlinePosition = position / unitsPerEm - m.underlineThickness / 2;
        }
    }

    // The Unicode subtables, the full repertoire's (format 12) first; each checked whole here,
    // so that a look-up reads only what lies in the file.
    const uint16_t subtables = m.U16(cmap.offset + 2);
    for (uint16_t i = 0; i < subtables; ++i) {
        const size_t record = cmap.offset + 4 + 8 * static_cast<size_t>(i);
        const uint16_t platform = m.U16(record), encoding = m.U16(record + 2);
        const size_t at = cmap.offset + m.U32(record + 4);
        // Platform 0 with any encoding counts as Unicode, as does platform 3 with encoding 1 (BMP)
        // or 10 (full repertoire).
        const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
        const uint16_t format = m.U16(at);
        if (!unicode || !m.Has(at, 16) || (format != 4 && format != 12)) continue;
        // For format 12, the groups start at +16, 12 bytes each. For format 4, the check ends at
        // +14 plus four arrays and the pad, which covers the range offsets but not the glyph
        // array.
        const bool whole = format == 12 ? m.Has(at + 16, static_cast<size_t>(m.U32(at + 12)) * 12)
                                        : m.U16(at + 6) / 2 > 0 &&
                                              m.Has(at + 14 + 3 * static_cast<size_t>(m.U16(at + 6)) + 2,
                                                    static_cast<size_t>(m.U16(at + 6)));
        if (!whole) continue;
        // The first whole subtable is taken, and a later format 12 replaces a format 4, so a file
        // with both uses format 12.
        if (m.format_ == 0 || (format == 12 && m.format_ == 4)) {
            m.cmap_ = at;
            m.format_ = format;
        }
    }
    if (m.format_ == 0) {
        error = path + " has no Unicode character map";
        return false;
    }
    // The horizontal pairs of format 0 subtables; other formats and minimum or cross-stream
    // tables are left out.
    if (const Table kern = m.FindTable("kern"); kern.found && m.U16(kern.offset) == 0) {
        const uint16_t count = m.U16(kern.offset + 2);
        size_t at = kern.offset + 4;
        for (uint16_t t = 0; t < count && m.Has(at, 14); ++t) {
            const uint16_t length = m.U16(at + 2), coverage = m.U16(at + 4);
            // A high coverage byte of 0 means format 0. Of the low three bits, only the horizontal
            // bit may be set, which leaves out minimum and cross-stream tables.
            if ((coverage >> 8) == 0 && (coverage & 0x7) == 0x1) {
                const uint16_t pairs = m.U16(at + 6);
                // Only the pairs the file holds whole.
                const size_t whole = m.Has(at + 14, 6 * static_cast<size_t>(pairs))
                                         ? pairs
                                         : (m.size_ > at + 14 ? (m.size_ - at - 14) / 6 : 0);
                if (whole > 0) m.pairTables_.push_back({at + 14, static_cast<uint16_t>(whole)});
            }
            // A length under the 14-byte header would not move the cursor past this subtable, so
            // the walk stops.
            if (length < 14) break;
            at += length;
        }
    }
    return true;
}

}  // namespace pagehost::font
