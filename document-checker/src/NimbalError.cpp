#include "NimbalError.h"

void NimbalError::Set(int32 code, const PMString& message) {
    PMString translated(message);
    if (!translated.IsTranslated()) translated.Translate();
    code_ = code;
    message_ = translated;
}
