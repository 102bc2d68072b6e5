#pragma once
// Filling the "^1", "^2" and "^3" placeholders of alert and message texts.
#include "types/PMString.h"

namespace StringUtils {

/// Translates `*s` first when it is translatable and not yet translated (a key's placeholders
/// live in its translation, not in the key), then replaces every "^1", "^2" and "^3" by the
/// text of the matching parameter, as it stands. Substituted text is not scanned again, so a
/// parameter holding "^2" stays literal. A null `s` does nothing.
void ReplaceStringParameters(PMString* s, const PMString& p1, const PMString& p2 = PMString(),
                             const PMString& p3 = PMString());

}  // namespace StringUtils
