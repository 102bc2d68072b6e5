/*
 * Breaks a text into lines no wider than a width. PMWrapString splits it at line feeds and hands
 * each paragraph to WrapParagraph, which fills lines word by word at single spaces, measuring each
 * candidate line with PMMeasureString. A word too wide for a line of its own is broken between
 * characters. PMLineHeight gives the spacing between such lines.
 */
#include "graphics/TextWrap.h"

#include <cmath>

#include "graphics/StringDrawing.h"

namespace StringUtils {

namespace {

// Appends the lines of one paragraph (no line feed in it).
void WrapParagraph(const std::u16string& text, PMReal width, const InterfaceFontInfo& font,
                   std::vector<PMString>& lines) {
    std::u16string line;
    size_t at = 0;
    auto fits = [&](const std::u16string& candidate) {
        return PMMeasureString(PMString(candidate), font) <= width + 1e-4;
    };
    while (at < text.size()) {
        size_t wordEnd = text.find(u' ', at);
        if (wordEnd == std::u16string::npos) wordEnd = text.size();
        const std::u16string word = text.substr(at, wordEnd - at);
        // An empty word, from a leading space or two spaces in a row, only adds a space to a line
        // that already has text.
        const std::u16string candidate = line.empty() ? word : line + u" " + word;
        if (fits(candidate)) {
            line = candidate;
        } else if (!line.empty() && fits(word)) {
            lines.emplace_back(line);
            line = word;
        } else {
            // A word wider than the line: break it between characters (surrogate pairs stay whole).
            if (!line.empty()) lines.emplace_back(line);
            line.clear();
            for (size_t i = 0; i < word.size(); ++i) {
                // A high surrogate takes the next unit with it. A piece is always added to an
                // empty line even when too wide, so every line gets at least one character and the
                // loop moves on.
                size_t len = (word[i] >= 0xD800 && word[i] < 0xDC00 && i + 1 < word.size()) ? 2 : 1;
                const std::u16string piece = word.substr(i, len);
                if (!line.empty() && !fits(line + piece)) {
                    lines.emplace_back(line);
                    line.clear();
                }
                line += piece;
                i += len - 1;
            }
        }
        // Skips the single separating space; past the end, the loop ends.
        at = wordEnd + 1;
    }
    // The last line is always appended, so an empty paragraph still yields one empty line.
    lines.emplace_back(line);
}

}  // namespace

std::vector<PMString> PMWrapString(const PMString& s, PMReal width, const InterfaceFontInfo& font) {
    std::vector<PMString> lines;
    const std::u16string& text = s.GetUTF16();
    if (text.empty()) return lines;
    size_t start = 0;
    // Runs once more after a trailing line feed, so "a\n" gives the lines "a" and "".
    while (start <= text.size()) {
        size_t end = text.find(u'\n', start);
        if (end == std::u16string::npos) end = text.size();
        WrapParagraph(text.substr(start, end - start), width, font, lines);
        start = end + 1;
    }
    return lines;
}

PMReal PMLineHeight(const InterfaceFontInfo& font) {
    // 10 pt gives 12.5, rounded up to 13.
    return std::ceil(font.GetPointSize().GetValue() * 1.25);
}

}  // namespace StringUtils
