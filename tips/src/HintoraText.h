#pragma once
#include "PMString.h"

/// `text` marked as not to be translated: every text the lists store and answer is the feed's
/// own, never a translation key.
inline PMString HintoraUntranslatable(PMString text) {
    text.SetTranslatable(kFalse);
    return text;
}
