#include "NimbalError.h"

void NimbalError::Set(int32 code, const PMString& message) {
    code_ = code;
    message_ = message;
    if (!message_.IsTranslated()) message_.Translate();
}
