#pragma once
#include "CPMUnknown.h"
#include "INimbalError.h"

/// The code and translated message of an error object.
class NimbalError : public CPMUnknown<INimbalError> {
public:
    explicit NimbalError(IPMUnknown* boss) : CPMUnknown<INimbalError>(boss) {}

    void Set(int32 code, const PMString& message) override;
    void Set(int32 code, std::shared_ptr<const PMString> message) override;
    /// A copy of `message`, translated, as an error keeps it.
    static std::shared_ptr<const PMString> TranslatedCopy(const PMString& message);
    int32 GetCode() const override { return code_; }
    PMString GetMessage() const override { return message_ ? *message_ : PMString(); }

private:
    int32 code_ = 0;
    std::shared_ptr<const PMString> message_;
};
