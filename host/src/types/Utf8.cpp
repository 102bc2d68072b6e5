/*
 * Converts UTF-8 bytes to UTF-16 units and back, and repairs unpaired surrogates in UTF-16 text.
 * Utf8ToUtf16 copies ASCII runs straight across and decodes other sequences with DecodeOne. Any
 * byte that starts no valid sequence is taken as Windows-1252, so every input yields text.
 * Utf16ToUtf8 joins each surrogate pair into one code point for AppendUtf8 and writes the
 * replacement character for a half left alone, the same rule MendLoneSurrogates applies in place.
 */
#include "types/Utf8.h"

#include <cstdint>

namespace pagehost::text {
namespace {

// Windows-1252's 0x80..0x9F; the five unassigned bytes keep their C1 control code points.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t FromCp1252(uint8_t byte) {
    // Outside 0x80..0x9F a byte is its own code point, e.g. 0xE9 gives U+00E9.
    if (byte >= 0x80 && byte < 0xA0) return kCp1252High[byte - 0x80];
    return static_cast<char16_t>(byte);
}

bool IsContinuation(uint8_t b) { return (b & 0xC0) == 0x80; }

// Length of the valid sequence at p (1..4) and its code point, or 0 when it is not valid.
size_t DecodeOne(const uint8_t* p, size_t left, char32_t& cp) {
    const uint8_t b0 = p[0];
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    size_t n = 0;
    char32_t min = 0;
    // min is the smallest code point that needs this length, so an overlong form such as C0 80 is
    // refused at the end.
    if ((b0 & 0xE0) == 0xC0) {
        n = 2;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 3;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 4;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the data is invalid: a final lone E9 gives 0, and the
    // caller shows it as U+00E9.
    if (left < n) return 0;
    for (size_t i = 1; i < n; ++i) {
        if (!IsContinuation(p[i])) return 0;
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    // Surrogate values D800..DFFF pass this check; Utf8ToUtf16 decides what becomes of them.
    if (cp < min || cp > 0x10FFFF) return 0;  // overlong or out of range
    return n;
}

void AppendUtf16(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out += static_cast<char16_t>(cp);
        return;
    }
    // Example: U+1F600 less 0x10000 is 0xF600, whose top ten bits 0x3D and low ten bits 0x200 give
    // D83D DE00.
    cp -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (cp >> 10));
    out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::u16string Utf8ToUtf16(const char* data, size_t length) {
    std::u16string out;
    if (data == nullptr) return out;
    // No sequence gives more units than it has bytes, so length units always suffice.
    out.reserve(length);
    const auto* p = reinterpret_cast<const uint8_t*>(data);
    size_t i = 0;
    while (i < length) {
        // A run of ASCII, most of any text, is widened in one go.
        size_t ascii = i;
        while (ascii < length && p[ascii] < 0x80) ++ascii;
        if (ascii > i) {
            const size_t at = out.size();
            out.resize(at + (ascii - i));
            for (size_t k = i; k < ascii; ++k) out[at + (k - i)] = static_cast<char16_t>(p[k]);
            i = ascii;
            continue;
        }
        char32_t cp = 0;
        const size_t n = DecodeOne(p + i, length - i, cp);
        // Only this one byte is consumed, so a valid sequence right after it still decodes.
        if (n == 0) {
            out += FromCp1252(p[i]);
            ++i;
            continue;
        }
        i += n;
        if (cp >= 0xD800 && cp < 0xE000) {
            // An encoded surrogate: a high half directly followed by an encoded low half is the
            // pair; a half alone is no character.
            char32_t low = 0;
            // Example: ED A0 80 ED B0 80 decodes to D800 then DC00 and both units are kept; ED B0
            // 80 alone gives the replacement character.
            if (cp < 0xDC00 && i < length && DecodeOne(p + i, length - i, low) == 3 && low >= 0xDC00 &&
                low < 0xE000) {
                out += static_cast<char16_t>(cp);
                out += static_cast<char16_t>(low);
                i += 3;
            } else {
                out += kReplacementCharacter;
            }
            continue;
        }
        AppendUtf16(out, cp);
    }
    return out;
}

std::string Utf16ToUtf8(const std::u16string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        // A run of ASCII, most of any text, is narrowed in one go.
        size_t ascii = i;
        while (ascii < s.size() && s[ascii] < 0x80) ++ascii;
        if (ascii > i) {
            const size_t at = out.size();
            out.resize(at + (ascii - i));
            for (size_t k = i; k < ascii; ++k) out[at + (k - i)] = static_cast<char>(s[k]);
            i = ascii;
            // The unit after the run is handled in this same pass, since the loop's ++i would
            // otherwise skip it.
            if (i == s.size()) break;
        }
        const char32_t u = s[i];
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000) {
            // Example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, written as four
            // bytes.
            AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (static_cast<char32_t>(s[i + 1]) - 0xDC00));
            ++i;
            continue;
        }
        AppendUtf8(out, u >= 0xD800 && u < 0xE000 ? kReplacementCharacter : u);
    }
    return out;
}

void MendLoneSurrogates(std::u16string& text) {
    // Each lone half is replaced by one unit, so the length and every unit position stay the same.
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        if (u < 0xD800 || u >= 0xE000) continue;
        if (u < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            ++i;
            continue;
        }
        text[i] = kReplacementCharacter;
    }
}

}  // namespace pagehost::text
