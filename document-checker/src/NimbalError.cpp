#include "NimbalError.h"

#include <utility>

std::shared_ptr<const PMString> NimbalError::TranslatedCopy(const PMString& message) {
    auto translated = std::make_shared<PMString>(message);
    if (!translated->IsTranslated()) translated->Translate();
    return translated;
}

void NimbalError::Set(int32 code, const PMString& message) { Set(code, TranslatedCopy(message)); }

void NimbalError::Set(int32 code, std::shared_ptr<const PMString> message) {
    code_ = code;
    message_ = std::move(message);
}
