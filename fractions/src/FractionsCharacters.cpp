/*
 * Classifies, converts and composes the characters that make up fractions: plain, superscript and
 * subscript digits, the three slashes, and the fifteen precomposed fractions in kPrecomposed.
 * Normalise and PlainOfFractionChar turn special forms back into plain ASCII, while Superscript
 * and Subscript go the other way. PrecomposedOf and Expansion map between a numerator/denominator
 * pair and its single character through the same table. The conversion functions return 0 where no
 * mapping exists.
 */
#include "FractionsCharacters.h"

#include "UnicodeClass.h"

namespace FractionsCharacters {
namespace {

struct Precomposed {
    int32 numerator, denominator;
    UTF32TextChar c;
};
// Every numerator and denominator is a single digit, which Expansion relies on when it writes '0'
// plus the number.
constexpr Precomposed kPrecomposed[] = {
    {1, 2, 0x00BD}, {1, 3, 0x2153}, {2, 3, 0x2154}, {1, 4, 0x00BC}, {3, 4, 0x00BE},
    {1, 5, 0x2155}, {2, 5, 0x2156}, {3, 5, 0x2157}, {4, 5, 0x2158}, {1, 6, 0x2159},
    {5, 6, 0x215A}, {1, 8, 0x215B}, {3, 8, 0x215C}, {5, 8, 0x215D}, {7, 8, 0x215E},
};

bool IsSuperscriptDigit(UTF32TextChar c) {
    return c == 0x00B9 || c == 0x00B2 || c == 0x00B3 || c == 0x2070 || (c >= 0x2074 && c <= 0x2079);
}
bool IsSubscriptDigit(UTF32TextChar c) { return c >= 0x2080 && c <= 0x2089; }

}  // namespace

bool IsDigit(UTF32TextChar c) {
    // The two characters that Normalise maps to '-' also count as digits, so a sign is accepted
    // inside a number.
    return UnicodeClass::IsRomanDigit(c) || IsSuperscriptDigit(c) || IsSubscriptDigit(c) || c == 0x207B ||
           c == 0x208B;
}

bool IsSlash(UTF32TextChar c) { return c == '/' || c == 0x2044 || c == 0x2215; }

// These two ranges hold exactly the fifteen characters of kPrecomposed, so Expansion gives text
// for every character accepted here.
bool IsPrecomposed(UTF32TextChar c) { return (c >= 0x00BC && c <= 0x00BE) || (c >= 0x2153 && c <= 0x215E); }

UTF32TextChar Normalise(UTF32TextChar c) {
    if (IsSubscriptDigit(c)) return '0' + (c - 0x2080);
    switch (c) {
        case 0x00B9:
            return '1';
        case 0x00B2:
            return '2';
        case 0x00B3:
            return '3';
        case 0x2070:
            return '0';
        case 0x207B:
        case 0x208B:
            return '-';
        default:
            break;
    }
    // Superscripts from four to nine are consecutive, so the offset maps straight across: 0x2077
    // gives '4' + 3 = '7'.
    if (c >= 0x2074 && c <= 0x2079) return '4' + (c - 0x2074);
    return c;
}

void AppendChar(PMString& s, UTF32TextChar c) {
    if (c < 0x10000) {
        s.Append(static_cast<UTF16TextChar>(c));
        return;
    }
    // Code points above the 16-bit range become a surrogate pair: 0x1F600 minus 0x10000 is 0xF600,
    // giving 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
    c -= 0x10000;
    s.Append(static_cast<UTF16TextChar>(0xD800 + (c >> 10)));
    s.Append(static_cast<UTF16TextChar>(0xDC00 + (c & 0x3FF)));
}

UTF32TextChar PrecomposedOf(int32 numerator, int32 denominator) {
    for (const Precomposed& p : kPrecomposed) {
        // Pairs are matched exactly and not reduced: (3, 4) gives 0x00BE, but (2, 4) gives 0.
        if (p.numerator == numerator && p.denominator == denominator) return p.c;
    }
    return 0;
}

WideString Expansion(UTF32TextChar c) {
    for (const Precomposed& p : kPrecomposed) {
        if (p.c != c) continue;
        WideString text;
        text.Append(static_cast<UTF16TextChar>('0' + p.numerator));
        text.Append(u'/');
        text.Append(static_cast<UTF16TextChar>('0' + p.denominator));
        return text;
    }
    return WideString();
}

UTF32TextChar Superscript(UTF32TextChar c) {
    switch (c) {
        case '0':
            return 0x2070;
        case '1':
            return 0x00B9;
        case '2':
            return 0x00B2;
        case '3':
            return 0x00B3;
        case '+':
            return 0x207A;
        case '-':
            return 0x207B;
        default:
            break;
    }
    // For example, '7' gives 0x2074 + 3 = 0x2077; characters other than digits and signs give 0.
    return c >= '4' && c <= '9' ? 0x2074 + (c - '4') : 0;
}

UTF32TextChar Subscript(UTF32TextChar c) {
    if (c >= '0' && c <= '9') return 0x2080 + (c - '0');
    if (c == '+') return 0x208A;
    if (c == '-') return 0x208B;
    return 0;
}

UTF32TextChar PlainOfFractionChar(UTF32TextChar c) {
    // Plain ASCII digits and '/' give 0 here, so a 0 result means the character is already plain
    // or is no fraction character.
    if (IsSuperscriptDigit(c) || IsSubscriptDigit(c) || c == 0x207B || c == 0x208B) return Normalise(c);
    if (c == 0x207A || c == 0x208A) return '+';
    if (c == 0x2044 || c == 0x2215) return '/';
    return 0;
}

}  // namespace FractionsCharacters
