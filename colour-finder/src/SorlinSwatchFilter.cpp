/*
 * Holds the swatch decisions that need no host calls. TakeTokens cuts colour-value tokens such as
 * "C=50" out of an upper-cased find text, and Passes scales one colour component to the token's
 * unit and compares after rounding. Rank turns a swatch's facts into a number per sort key, where
 * a higher number goes first. The swatch list calls these while filtering and sorting.
 */
#include "SorlinSwatchFilter.h"

#include <cmath>

namespace SorlinSwatchFilter {

namespace {

// The array index is Token::which; B= is last and serves both RGB blue and Lab b.
constexpr const char* kTokens[9] = {"C=", "M=", "Y=", "K=", "R=", "G=", "L=", "A=", "B="};

/// The integer `text` begins with at `at`: an optional sign and digits; 0 when none.
int32 LeadingInteger(const PMString& text, int32 at) {
    int32 i = at;
    bool negative = false;
    // A sign with no digits after it yields 0, and so does "-0".
    if (i < text.Length() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
    int64 value = 0;
    for (; i < text.Length() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        value = value * 10 + (text[i] - u'0');
        if (value > INT32_MAX) return 0;  // does not fit: no value
    }
    // Negative values are kept, so "C=-5" gives -5, which no rounded scaled component of 0 or more
    // will match.
    return static_cast<int32>(negative ? -value : value);
}

// This is the width of the value as written, including a minus sign, and it is used to cut the
// number out of the text. For example, 50 gives 2, so "C=50" removes 4 characters.
int32 DigitsOf(int32 value) {
    PMString written;
    written.AppendNumber(value);
    return written.Length();
}

bool Rounds(PMReal scaled, int32 value) {
    // This rounds half up and compares with the token. For example, a component of 0.5 scaled by
    // 100 gives 50.0, which matches C=50, while 0.494 gives 49.4, which rounds to 49 and fails.
    return std::fabs(std::floor(scaled.GetValue() + 0.5) - static_cast<double>(value)) < 1e-8;
}

}  // namespace

std::vector<Token> TakeTokens(PMString& text) {
    std::vector<Token> found;
    for (int32 which = 0; which < 9; ++which) {
        const int32 at = text.IndexOf(PMString(kTokens[which], PMString::kNoTranslate));
        // At least one character must follow the "=", so a "C=" at the very end is skipped.
        if (at < 0 || text.Length() < at + 3) continue;
        Token token;
        token.which = which;
        token.value = LeadingInteger(text, at + 2);
        // A value of 0 counts only when a literal '0' follows the "=", so "C=X" gives an invalid
        // token.
        token.valid = token.value != 0 || text[at + 2] == u'0';
        if (token.valid) text.Remove(at, 2 + DigitsOf(token.value));
        if (token.valid || which == 8) found.push_back(token);
    }
    int32 spaces = 0;
    while (spaces < text.Length() && text[spaces] == u' ') ++spaces;
    text.Remove(0, spaces);
    return found;
}

bool Passes(const Token& token, bool hasColor, int32 space, const std::vector<PMReal>& components) {
    if (!hasColor) return false;
    // A component missing from the vector reads as 0.
    const auto component = [&](size_t n) { return n < components.size() ? components[n] : PMReal(0); };
    if (token.which == 8) {
        // B means RGB blue scaled to 0-255 in space 5 and unscaled Lab b in space 7; in any other
        // space it fails.
        if (space == 5) return Rounds(component(2) * 255, token.value);
        if (space == 7) return Rounds(component(2), token.value);
        return false;
    }
    // For tokens 0-7, these rows give the required space, the component index and the scale. C, M,
    // Y and K are CMYK percentages, R and G are RGB on 0-255, and L and A are unscaled Lab. For
    // example, G=128 passes an RGB swatch with green 0.5, since 127.5 rounds to 128.
    static constexpr int32 kSpace[8] = {6, 6, 6, 6, 5, 5, 7, 7};
    static constexpr int32 kComponent[8] = {0, 1, 2, 3, 0, 1, 0, 1};
    static constexpr double kScale[8] = {100, 100, 100, 100, 255, 255, 1, 1};
    const int32 which = token.which;
    if (space != kSpace[which]) return false;
    return Rounds(component(static_cast<size_t>(kComponent[which])) * kScale[which], token.value);
}

int32 Rank(int32 key, const Facts& f) {
    // Swatches with no use get none of the three usage flags and rank 0 under keys 3-5, so they
    // come last.
    const bool graphicsOnly = f.inGraphics && !f.inContent;
    const bool both = f.inGraphics && f.inContent;
    const bool documentOnly = !f.inGraphics && f.inContent;
    const bool process = f.hasInkType && f.inkType == 0;
    const bool spot = f.hasInkType && f.inkType == 1;
    const bool rgb = f.hasColor && f.space == 5;
    const bool cmyk = f.hasColor && f.space == 6;
    const bool lab = f.hasColor && f.space == 7;
    switch (key) {
        case 3:
            return graphicsOnly ? 3 : both ? 2 : documentOnly ? 1 : 0;
        case 4:
            return both ? 3 : graphicsOnly ? 2 : documentOnly ? 1 : 0;
        case 5:
            return documentOnly ? 3 : both ? 2 : graphicsOnly ? 1 : 0;
        case 6:
            return spot ? 2 : process ? 1 : 0;
        case 7:
            return process ? 2 : spot ? 1 : 0;
        case 8:
            // Key 8 ranks swatches that are neither process nor spot, or have no ink type, highest
            // at 3, ahead of process and then spot.
            return process ? 2 : spot ? 1 : 3;
        case 9:
            return rgb ? 3 : cmyk ? 2 : lab ? 1 : 0;
        case 10:
            return cmyk ? 3 : lab ? 2 : rgb ? 1 : 0;
        case 11:
            return lab ? 3 : cmyk ? 2 : rgb ? 1 : 0;
        case 12:
            // Key 12 likewise puts swatches without colour data first at 4, followed by Lab, CMYK
            // and RGB.
            return lab ? 3 : cmyk ? 2 : rgb ? 1 : 4;
        default:
            return 0;
    }
}

}  // namespace SorlinSwatchFilter
