// Small text helpers the host, its tools, its shell and plug-ins share, so that an ID, a quoted
// name or a file name reads the same wherever it is printed.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace textsupport {

/// An ID as the host prints it everywhere: "0x" and upper-case hex digits without leading
/// zeros ("0x11AD00", "0x0").
inline std::string HexID(uint32_t id) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%X", id);
    return buffer;
}

/// `text` in double quotes as a pagehost script reads it back: a quote and a backslash take a
/// backslash; a line break, tab and carriage return become \n, \t and \r; every other control
/// character becomes \xHH. The result never holds a raw control character, so a quoted name
/// never breaks "one item a line" output.
inline std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                    char escape[8];
                    std::snprintf(escape, sizeof escape, "\\x%02X",
                                  static_cast<unsigned>(static_cast<unsigned char>(c)));
                    out += escape;
                } else {
                    out += c;
                }
                break;
        }
    }
    return out + "\"";
}

/// `text` with A-Z turned into a-z and every other byte (UTF-8 included) left as it is, whatever
/// the process locale: for keywords, names compared without case, and file suffixes.
inline std::string AsciiLower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

/// The last component of a '/'-separated path ("a/b/c.so" gives "c.so"; a path without a
/// slash is its own file name).
inline std::string FileName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace textsupport
