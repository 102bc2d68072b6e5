#pragma once
// The messages of errors: a key translated, its placeholders filled with text that is shown as
// it stands.
#include "PMString.h"
#include "PMTypes.h"

/// The translated text of `key` with "^1" and "^2" replaced by `p1` and `p2`.
PMString NimbalMessage(const char* key, const PMString& p1 = PMString(), const PMString& p2 = PMString());
/// `value` in decimal digits.
PMString NimbalNumberText(int32 value);
/// The one character `c` (a surrogate pair for one beyond the basic plane).
PMString NimbalCharacterText(UTF32TextChar c);
