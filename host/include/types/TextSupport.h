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

/// `text` with every control character escaped, quotes and backslashes left as they are: a
/// line break, tab and carriage return become \n, \t and \r, every other C0 control and DEL
/// \xHH, and a C1 control (U+0080..U+009F, UTF-8 0xC2 0x80..0x9F) \xC2\xHH. For a message or
/// a path printed whole on a line: a name read from a file can then neither break the line nor
/// send the terminal an escape sequence.
inline std::string Printable(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    char escape[16];
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c < 0x20 || c == 0x7F) {
            std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(c));
            out += escape;
        } else if (c == 0xC2 && next >= 0x80 && next <= 0x9F) {
            std::snprintf(escape, sizeof escape, "\\xC2\\x%02X", static_cast<unsigned>(next));
            out += escape;
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

/// `text` in double quotes as a pagehost script reads it back: a quote and a backslash take a
/// backslash, then every control character is escaped as Printable escapes it. The result never
/// holds a raw control character, so a quoted name never breaks "one item a line" output.
inline std::string Quoted(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        if (c == '"' || c == '\\') escaped += '\\';
        escaped += c;
    }
    return "\"" + Printable(escaped) + "\"";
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
