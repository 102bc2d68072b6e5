#pragma once
// What the swatch list decides without the host: the colour-value tokens of a find text and the
// ranks of the sort keys.
#include <vector>

#include "PMReal.h"
#include "PMString.h"
#include "PMTypes.h"

namespace SorlinSwatchFilter {

/// One colour-value token of a find text ("C=50").
struct Token {
    int32 which = 0;  ///< 0-8: C, M, Y, K, R, G, L, A, B
    int32 value = 0;
    bool valid = false;  ///< a value was written (not 0, or a "0" right after the "=")
};

/// Takes the nine tokens out of `text` (already upper-cased), each at its first occurrence in the
/// order C, M, Y, K, R, G, L, A, B, removing the valid ones, and then strips the text's leading
/// spaces. Answers the tokens that filter: the valid ones, and "B=" whenever it is followed by
/// anything (its value then 0).
std::vector<Token> TakeTokens(PMString& text);

/// Whether a swatch of colour space `space` with `components` passes `token` (a swatch without
/// colour values passes none).
bool Passes(const Token& token, bool hasColor, int32 space, const std::vector<PMReal>& components);

/// What a sort key compares of a swatch.
struct Facts {
    bool used = false;        ///< any use counted by the scan
    bool inGraphics = false;  ///< used in placed graphics
    bool inContent = false;   ///< used in gradients, tints, text or page items
    bool hasInkType = false;
    int32 inkType = -1;  ///< -1 undefined, 0 process, 1 spot, 2 registration, 3 mixed ink
    bool hasColor = false;
    int32 space = 0;  ///< 5 RGB, 6 CMYK, 7 Lab
};

/// The rank of keys 3-12 (higher first); 0 for other keys.
int32 Rank(int32 key, const Facts& facts);

}  // namespace SorlinSwatchFilter
