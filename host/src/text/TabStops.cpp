// The "Tabs" attribute's text, written and read.
#include "text/TabStops.h"

#include "types/PMRect.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace pagehost::text {
namespace {

// Indexed by alignment: the formatter looks up a clamped alignment here and the parser stores the
// matching index, so the order must match TabStop's kLeft to kDecimal.
constexpr const char* kKinds[] = {"Left", "Center", "Right", "Decimal"};

// Three decimals with trailing zeros and a bare point dropped: 72.5 gives "72.500" and then
// "72.5", 36 gives "36", and -0.0001 gives "-0.000", then "-0", written "0".
std::string Number(double v) {
    // Room for every digit of the largest double before its point, should a caller pass one.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.3f", v);
    std::string s = buffer;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

// Standard UTF-8 of one code point in one to four bytes by range: U+00B7 gives 0xC2 0xB7.
void AppendUTF8(std::string& out, UTF32TextChar c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// One UTF-8 character from `at`; false on a broken sequence.
bool ReadUTF8(const std::string& s, size_t& at, UTF32TextChar& c) {
    if (at >= s.size()) return false;
    const auto b = static_cast<unsigned char>(s[at]);
    const int more = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    if (more < 0 || at + more >= s.size()) return false;
    c = more == 0 ? b : b & (0x3F >> more);
    for (int i = 1; i <= more; ++i) {
        const auto n = static_cast<unsigned char>(s[at + i]);
        if ((n & 0xC0) != 0x80) return false;
        c = (c << 6) | (n & 0x3F);
    }
    at += more + 1;
    return true;
}

// Moves past word only on an exact match at at; otherwise at stays, so callers can try
// alternatives in turn.
bool Take(const std::string& s, size_t& at, const char* word) {
    const std::string w = word;
    if (s.compare(at, w.size(), w) != 0) return false;
    at += w.size();
    return true;
}

}  // namespace

// Stops are joined by "; " as in "Left 36 pt; Decimal 72.5 pt on \",\" leader \".\"", which
// ParseTabStops reads back. An alignment outside kLeft..kDecimal is clamped into it.
std::string FormatTabStops(const std::vector<TabStop>& stops) {
    std::string out;
    for (const TabStop& stop : stops) {
        if (!out.empty()) out += "; ";
        const int32 kind = std::clamp<int32>(stop.alignment, TabStop::kLeft, TabStop::kDecimal);
        out += kKinds[kind];
        out += " " + Number(stop.position) + " pt";
        // A decimal stop's character is written only when it is not '.', so a stop read back
        // without "on" keeps '.'.
        if (kind == TabStop::kDecimal && stop.alignOn != U'.') {
            out += " on \"";
            AppendUTF8(out, stop.alignOn);
            out += "\"";
        }
        if (!stop.leader.empty()) {
            // A quote of the leader is escaped, so that the leader ends at its own closing quote
            // whatever it holds.
            out += " leader \"";
            const std::string& leader = stop.leader;
            for (size_t i = 0; i < leader.size(); ++i) {
                // A backslash is escaped only where it would read as an escape: before a quote,
                // a backslash or the closing quote; others stand as they were always written.
                const bool escape = leader[i] == '"' ||
                                    (leader[i] == '\\' && (i + 1 == leader.size() || leader[i + 1] == '"' ||
                                                           leader[i + 1] == '\\'));
                if (escape) out += '\\';
                out += leader[i];
            }
            out += "\"";
        }
    }
    return out;
}

// Reads the format FormatTabStops writes: kind, space, number, " pt", then an optional " on"
// character and an optional leader, in that order. Empty text gives true and no stops; at the
// first malformed piece it stops with false, keeping the stops read so far.
bool ParseTabStops(const std::string& text, std::vector<TabStop>& stops) {
    stops.clear();
    size_t at = 0;
    bool ok = true;
    while (at < text.size()) {
        if (!stops.empty() && !Take(text, at, "; ")) {
            ok = false;
            break;
        }
        TabStop stop;
        int32 kind = -1;
        for (int32 k = 0; k < 4 && kind < 0; ++k)
            if (Take(text, at, kKinds[k])) kind = k;
        if (kind < 0 || !Take(text, at, " ")) {
            ok = false;
            break;
        }
        stop.alignment = kind;
        // strtod takes the longest number at at; no digits or a position IsCoordinate rejects ends
        // the parse.
        const char* begin = text.c_str() + at;
        char* end = nullptr;
        stop.position = std::strtod(begin, &end);
        if (end == begin || !IsCoordinate(stop.position)) {
            ok = false;
            break;
        }
        at += static_cast<size_t>(end - begin);
        if (!Take(text, at, " pt")) {
            ok = false;
            break;
        }
        if (Take(text, at, " on \"")) {
            if (!ReadUTF8(text, at, stop.alignOn) || !Take(text, at, "\"")) {
                ok = false;
                break;
            }
        }
        if (Take(text, at, " leader \"")) {
            // The leader ends at its first quote not escaped by a backslash.
            bool closed = false;
            while (at < text.size()) {
                const char c = text[at++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // A backslash is dropped only before a quote or a backslash, as the formatter
                // escapes them; any other backslash stays, so a\b reads back as a\b.
                if (c == '\\' && at < text.size() && (text[at] == '"' || text[at] == '\\')) {
                    stop.leader += text[at++];
                } else {
                    stop.leader += c;
                }
            }
            if (!closed) {
                ok = false;
                break;
            }
        }
        stops.push_back(stop);
    }
    // Stops end ordered by position; stable sorting keeps stops at the same position in their
    // written order.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const TabStop& a, const TabStop& b) { return a.position < b.position; });
    return ok;
}

}  // namespace pagehost::text
