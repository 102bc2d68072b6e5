/*
 * Builds checker errors as host objects of a given ClassID, setting their code, message and target
 * UID, plus a start-to-end range for text errors. The PMString overloads go through Kept, so
 * errors made in a row with one identical message share a single translated copy held in last_.
 * The shared_ptr overloads keep the caller's copy and only replace an untranslated one with a
 * translated copy. The caller owns the returned reference; null comes back when the kind lacks the
 * needed data interface.
 */
#include "NimbalErrorUtils.h"

#include <utility>

#include "CreateObject.h"
#include "DataInterfaces.h"
#include "NimbalError.h"

INimbalError* NimbalErrorUtils::CreateTextError(ClassID kind, int32 code, const PMString& message,
                                                const UIDRef& story, int32 start, int32 length) const {
    return CreateTextError(kind, code, Kept(message), story, start, length);
}

INimbalError* NimbalErrorUtils::CreateError(ClassID kind, int32 code, const PMString& message,
                                            const UIDRef& target) const {
    return CreateError(kind, code, Kept(message), target);
}

INimbalError* NimbalErrorUtils::CreateTextError(ClassID kind, int32 code,
                                                std::shared_ptr<const PMString> message, const UIDRef& story,
                                                int32 start, int32 length) const {
    InterfacePtr<INimbalError> error(CreateError(kind, code, std::move(message), story));
    InterfacePtr<IRangeData> range(error, UseDefaultIID());
    if (!range) return nullptr;
    // The end is start plus length: start 10, length 3 stores 10 to 13.
    range->Set(start, start + length, 0);
    return error.forget();
}

INimbalError* NimbalErrorUtils::CreateError(ClassID kind, int32 code, std::shared_ptr<const PMString> message,
                                            const UIDRef& target) const {
    // A null message is stored as null, untranslated.
    if (message && !message->IsTranslated()) message = NimbalError::TranslatedCopy(*message);
    InterfacePtr<INimbalError> error(CreateObject2<INimbalError>(kind));
    InterfacePtr<IUIDData> targetData(error, UseDefaultIID());
    // Returning early lets the InterfacePtr release the new object.
    if (!targetData) return nullptr;
    error->Set(code, std::move(message));
    targetData->Set(target);
    return error.forget();
}

std::shared_ptr<const PMString> NimbalErrorUtils::Kept(const PMString& message) const {
    // An untranslated message gets a fresh copy on every call and leaves last_ as it was.
    if (!message.IsTranslated()) return NimbalError::TranslatedCopy(message);
    // A check reports the same message error after error: compared as text, not as messages.
    const bool same = last_ && last_->IsTranslatable() == message.IsTranslatable() &&
                      last_->GetUTF16() == message.GetUTF16();
    // last_ changes only when the text or its translatability differs, so alternating two messages
    // makes a new copy each time.
    if (!same) last_ = std::make_shared<const PMString>(message);
    return last_;
}
