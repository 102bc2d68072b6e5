#pragma once
// The general class of a character, as plug-ins ask for it while they read text: digits,
// white space, letters, punctuation. Answers follow the Unicode categories for the scripts this host's fonts
// cover (Latin, Greek, Cyrillic and the general punctuation block); letters of other scripts count as letters
// by their blocks.
#include "types/PMTypes.h"

namespace UnicodeClass {

/// True for the ASCII digits "0"-"9" only (not for other scripts' digits, nor for super- or
/// subscript digits).
inline bool16 IsRomanDigit(UTF32TextChar c) { return c >= '0' && c <= '9' ? kTrue : kFalse; }

/// Spaces (category Zs), tab, line and paragraph ends (LF, VT, FF, CR, NEL, U+2028, U+2029).
inline bool16 IsWhiteSpace(UTF32TextChar c) {
    switch (c) {
        case 0x0009:
        case 0x000A:
        case 0x000B:
        case 0x000C:
        case 0x000D:
        case 0x0020:
        case 0x0085:
        case 0x00A0:
        case 0x1680:
        case 0x2028:
        case 0x2029:
        case 0x202F:
        case 0x205F:
        case 0x3000:
            return kTrue;
        default:
            return c >= 0x2000 && c <= 0x200A ? kTrue : kFalse;
    }
}

/// Letters (categories L*): ASCII and Latin-1 letters, the Latin, Greek and Cyrillic blocks, and
/// the letters of the scripts from U+0530 on (Armenian to Hangul, the CJK ideographs).
inline bool16 IsLetter(UTF32TextChar c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return kTrue;
    if (c == 0x00AA || c == 0x00B5 || c == 0x00BA) return kTrue;
    if (c >= 0x00C0 && c <= 0x024F) return c != 0x00D7 && c != 0x00F7 ? kTrue : kFalse;
    if (c >= 0x0250 && c <= 0x02C1) return kTrue;
    if (c >= 0x0370 && c <= 0x03FF) return c != 0x037E && c != 0x0387 && c != 0x0375 ? kTrue : kFalse;
    if (c >= 0x0400 && c <= 0x0481) return kTrue;
    if (c >= 0x048A && c <= 0x052F) return kTrue;
    if (c >= 0x0531 && c <= 0x0556) return kTrue;
    if (c >= 0x0561 && c <= 0x0587) return kTrue;
    if (c >= 0x05D0 && c <= 0x05EA) return kTrue;
    if (c >= 0x0620 && c <= 0x064A) return kTrue;
    if (c >= 0x1E00 && c <= 0x1FFF) return kTrue;
    if (c >= 0x3041 && c <= 0x30FF) return c != 0x30A0 && c != 0x30FB ? kTrue : kFalse;
    if (c >= 0x3400 && c <= 0x9FFF) return kTrue;
    if (c >= 0xAC00 && c <= 0xD7A3) return kTrue;
    return kFalse;
}

/// Punctuation (categories P*: connectors, dashes, brackets, quotes and other punctuation), not
/// symbols such as "+", "$" or "|".
inline bool16 IsPunctuation(UTF32TextChar c) {
    switch (c) {
        case '!':
        case '"':
        case '#':
        case '%':
        case '&':
        case '\'':
        case '(':
        case ')':
        case '*':
        case ',':
        case '-':
        case '.':
        case '/':
        case ':':
        case ';':
        case '?':
        case '@':
        case '[':
        case '\\':
        case ']':
        case '_':
        case '{':
        case '}':
        case 0x00A1:
        case 0x00A7:
        case 0x00AB:
        case 0x00B6:
        case 0x00B7:
        case 0x00BB:
        case 0x00BF:
        case 0x037E:
        case 0x0387:
            return kTrue;
        default:
            break;
    }
    if (c >= 0x2010 && c <= 0x2027) return kTrue;
    if (c >= 0x2030 && c <= 0x2043) return kTrue;
    if (c >= 0x2045 && c <= 0x2051) return kTrue;
    if (c >= 0x2053 && c <= 0x205E) return kTrue;
    if (c >= 0x3001 && c <= 0x3003) return kTrue;
    if (c >= 0x3008 && c <= 0x3011) return kTrue;
    if (c >= 0x3014 && c <= 0x301F) return kTrue;
    if (c >= 0xFF01 && c <= 0xFF0F) return c != 0xFF04 && c != 0xFF0B ? kTrue : kFalse;
    return kFalse;
}

}  // namespace UnicodeClass
