#pragma once
// The user-interface locale of the running host. Its first 16-bit word names the product's
// feature set: InCopy when its high byte is 0x02 or 0xFF, InDesign otherwise. pagehost sets it
// with --locale WORD.
#include "types/PMTypes.h"

class PMLocaleId {
public:
    /// The feature-set word this host runs with unless told otherwise (InDesign).
    static constexpr uint16 kDefaultUserInterfaceId = 0x0100;
    /// English (United States), the only language whose string tables the host ships.
    static constexpr uint16 kDefaultLanguageId = 0x0009;

    constexpr PMLocaleId() = default;
    constexpr PMLocaleId(uint16 userInterfaceId, uint16 languageId)
        : userInterfaceId_(userInterfaceId), languageId_(languageId) {}

    /// The first 16-bit word: the product's feature set.
    constexpr uint16 GetUserInterfaceId() const { return userInterfaceId_; }
    constexpr uint16 GetLanguageId() const { return languageId_; }

    friend constexpr bool operator==(PMLocaleId a, PMLocaleId b) {
        return a.userInterfaceId_ == b.userInterfaceId_ && a.languageId_ == b.languageId_;
    }
    friend constexpr bool operator!=(PMLocaleId a, PMLocaleId b) { return !(a == b); }

private:
    uint16 userInterfaceId_ = kDefaultUserInterfaceId;
    uint16 languageId_ = kDefaultLanguageId;
};

class LocaleSetting {
public:
    /// The locale of the running host (the default one when no host runs).
    static PMLocaleId GetLocale();
};
/// The same setting under the name some callers use.
using WLocaleSetting = LocaleSetting;

namespace pagehost::session {
/// Changes the user-interface word of the locale (pagehost's --locale); kept until reset.
void SetUserInterfaceLocale(uint16 word);
void ResetLocale();
}  // namespace pagehost::session
