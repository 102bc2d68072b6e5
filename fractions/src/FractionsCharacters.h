#pragma once
// The characters fractions are made of, as the engine, the commands and the automatic
// processing test them, and the character forms a fraction can be written in.
#include "PMString.h"
#include "PMTypes.h"
#include "WideString.h"

namespace FractionsCharacters {

/// ASCII digits, super- and subscript digits and the super- and subscript minus.
bool IsDigit(UTF32TextChar c);
/// "/", the fraction slash U+2044 and the division slash U+2215.
bool IsSlash(UTF32TextChar c);
/// The fifteen precomposed fractions U+00BC-U+00BE, U+2153-U+215E.
bool IsPrecomposed(UTF32TextChar c);
/// U+0020 only.
inline bool IsSpace(UTF32TextChar c) { return c == 0x20; }
/// "." and ",".
inline bool IsSeparator(UTF32TextChar c) { return c == '.' || c == ','; }

/// A super- or subscript digit or minus as its plain character; anything else unchanged.
UTF32TextChar Normalise(UTF32TextChar c);
/// Appends `c` (UTF-32) to `s` as one or two UTF-16 units.
void AppendChar(PMString& s, UTF32TextChar c);

/// The precomposed character of numerator/denominator, 0 for a pair without one.
UTF32TextChar PrecomposedOf(int32 numerator, int32 denominator);
/// The digits of precomposed character `c` written out ("3/4"); empty for another character.
WideString Expansion(UTF32TextChar c);
/// The superscript form of a numerator character, the subscript form of a denominator
/// character; 0 where there is none (decimal separators included).
UTF32TextChar Superscript(UTF32TextChar c);
UTF32TextChar Subscript(UTF32TextChar c);
/// For RemoveFraction: the plain form of a super- or subscript digit, sign or fraction slash
/// (U+207A and U+208A give "+", U+2044 and U+2215 give "/"); 0 for any other character.
UTF32TextChar PlainOfFractionChar(UTF32TextChar c);

}  // namespace FractionsCharacters
