#pragma once
// Text written into a tagged-text file: "\", "<" and ">" get a backslash, printable ASCII stays,
// and every other character becomes <0xXXXX> (a character beyond the basic plane, a surrogate
// pair in the string, is one code, as the importer reads it; a lone surrogate is its own code).
// Control characters are either turned into spaces (text meant to stay on one line) or coded.
#include <cstdio>
#include <string>

#include "PMString.h"

enum class TaggedTextControls { kAsSpaces, kAsCodes };

inline std::string TaggedTextEscape(const PMString& text, TaggedTextControls controls) {
    std::string out;
    const std::u16string& units = text.GetUTF16();
    for (size_t i = 0; i < units.size(); ++i) {
        uint32 c = units[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
        const bool control = c < 0x20 || c == 0x7F;
        if (c == '\\' || c == '<' || c == '>') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (control && controls == TaggedTextControls::kAsSpaces) {
            out += ' ';
        } else if (c < 0x80 && !control) {
            out += static_cast<char>(c);
        } else {
            char code[16];
            std::snprintf(code, sizeof code, "<0x%04X>", static_cast<unsigned>(c));
            out += code;
        }
    }
    return out;
}
