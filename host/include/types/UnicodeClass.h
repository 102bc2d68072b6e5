#pragma once
// Character classes of Unicode code points that plug-ins test while they read text.
#include "types/PMTypes.h"

class UnicodeClass {
public:
    /// True for the ASCII digits "0"-"9" only (not for other scripts' digits, nor for super- or
    /// subscript digits).
    static bool16 IsRomanDigit(UTF32TextChar c) { return c >= '0' && c <= '9' ? kTrue : kFalse; }
};
