#pragma once
// UTF-8 <-> UTF-16 conversion and the edits on UTF-16 units shared by the string types.
#include <cstdint>
#include <string>

namespace pagehost::text {

/// The character that stands for a unit that is no character (a lone surrogate half).
constexpr char16_t kReplacementCharacter = 0xFFFD;

/// Valid UTF-8 becomes its UTF-16; each byte of an invalid sequence is taken as Windows-1252.
/// Encoded surrogates (ED A0..BF xx): an encoded high half directly followed by an encoded low
/// half is that pair; a half alone becomes U+FFFD, so the text is always whole UTF-16.
std::u16string Utf8ToUtf16(const char* data, size_t length);
inline std::u16string Utf8ToUtf16(const std::string& s) { return Utf8ToUtf16(s.data(), s.size()); }

/// Surrogate pairs become one 4-byte sequence; a lone surrogate half becomes U+FFFD, so the
/// result is always valid UTF-8.
std::string Utf16ToUtf8(const std::u16string& s);

/// Replaces every lone surrogate half of `text` (a high half not followed by a low one, or a
/// low half not preceded by a high one) by U+FFFD.
void MendLoneSurrogates(std::u16string& text);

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
