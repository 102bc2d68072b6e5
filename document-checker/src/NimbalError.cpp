#include "NimbalError.h"

#include <utility>

void NimbalError::Set(int32 code, const PMString& message) {
    auto translated = std::make_shared<PMString>(message);
    if (!translated->IsTranslated()) translated->Translate();
    Set(code, std::shared_ptr<const PMString>(std::move(translated)));
}

void NimbalError::Set(int32 code, std::shared_ptr<const PMString> message) {
    code_ = code;
    message_ = std::move(message);
}
