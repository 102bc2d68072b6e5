#pragma once
// Breaking an interface text into lines that fit a width, as multi-line static texts show it and
// as the scroll bar tied to such a text counts it.
#include <vector>

#include "graphics/InterfaceFonts.h"
#include "types/PMString.h"

namespace StringUtils {

/// The lines of `s` in `font` within `width` points: a line feed always ends a line; otherwise a
/// line ends before the word that would not fit (spaces at the break are dropped), and a word
/// wider than `width` alone is broken between characters. An empty text is no line; an empty
/// paragraph (two line feeds) is one empty line.
std::vector<PMString> PMWrapString(const PMString& s, PMReal width, const InterfaceFontInfo& font);

/// The distance between the baselines of two lines of `font`: its size times 1.25, rounded up.
PMReal PMLineHeight(const InterfaceFontInfo& font);

}  // namespace StringUtils
