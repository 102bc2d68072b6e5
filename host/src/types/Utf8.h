#pragma once
// UTF-8 <-> UTF-16 conversion shared by the string types.
#include <string>

namespace pagehost::text {

/// Valid UTF-8 becomes its UTF-16; each byte of an invalid sequence is taken as Windows-1252.
/// Encoded surrogates (ED A0..BF xx) are accepted so that Utf16ToUtf8's output reads back.
std::u16string Utf8ToUtf16(const char* data, size_t length);
inline std::u16string Utf8ToUtf16(const std::string& s) { return Utf8ToUtf16(s.data(), s.size()); }

/// Surrogate pairs become one 4-byte sequence; a lone surrogate is written as its own 3-byte
/// sequence rather than dropped, so no unit is lost on the way through a platform string.
std::string Utf16ToUtf8(const std::u16string& s);

}  // namespace pagehost::text
