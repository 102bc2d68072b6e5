#pragma once
// Shared by the preference implementations of this area.
#include "database/IDataBase.h"
#include "types/PMString.h"

class ILanguageList;

namespace pagehost::prefs {

/// The class of language objects.
constexpr ClassID kLanguageBoss{0x34010};

/// Makes a language object in `db` and appends it to `list` (inside a command).
UID AddLanguageTo(IDataBase* db, ILanguageList* list, const PMString& name, bool16 valid);

}  // namespace pagehost::prefs
