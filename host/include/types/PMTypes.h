#pragma once
// The host's fixed-width scalar names. Plug-in code is written with these names, and persistent
// data uses their widths on the stream (a bool16 is two bytes there, never one).
#include <cstdint>

using int8 = int8_t;
using int16 = int16_t;
using int32 = int32_t;
using int64 = int64_t;
using uint8 = uint8_t;
using uint16 = uint16_t;
using uint32 = uint32_t;
using uint64 = uint64_t;
using uchar = unsigned char;

/// A 16-bit truth value: 0 is false, anything else true.
using bool16 = int16_t;
constexpr bool16 kTrue = 1;
constexpr bool16 kFalse = 0;

/// One UTF-16 code unit, as PMString and the text model store text.
using UTF16TextChar = char16_t;
/// One Unicode code point.
using UTF32TextChar = char32_t;
