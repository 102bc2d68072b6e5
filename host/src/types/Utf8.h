#pragma once
// UTF-8 <-> UTF-16 conversion and the edits on UTF-16 units shared by the string types.
#include <cstdint>
#include <string>

namespace pagehost::text {

/// Valid UTF-8 becomes its UTF-16; each byte of an invalid sequence is taken as Windows-1252.
/// Encoded surrogates (ED A0..BF xx) are accepted so that Utf16ToUtf8's output reads back.
std::u16string Utf8ToUtf16(const char* data, size_t length);
inline std::u16string Utf8ToUtf16(const std::string& s) { return Utf8ToUtf16(s.data(), s.size()); }

/// Surrogate pairs become one 4-byte sequence; a lone surrogate is written as its own 3-byte
/// sequence rather than dropped, so no unit is lost on the way through a platform string.
std::string Utf16ToUtf8(const std::u16string& s);

/// Inserts `s` before unit `position`; a position before the start or past the end inserts at
/// that end.
inline void InsertUnits(std::u16string& text, const std::u16string& s, int32_t position) {
    const int32_t count = static_cast<int32_t>(text.size());
    const int32_t at = position < 0 ? 0 : (position > count ? count : position);
    text.insert(static_cast<size_t>(at), s);
}

/// Removes `count` units from `position`; the part of the range outside the text is ignored.
inline void RemoveUnits(std::u16string& text, int32_t position, int32_t count) {
    if (count <= 0 || position >= static_cast<int32_t>(text.size())) return;
    if (position < 0) {
        count += position;
        position = 0;
        if (count <= 0) return;
    }
    text.erase(static_cast<size_t>(position), static_cast<size_t>(count));
}

}  // namespace pagehost::text
