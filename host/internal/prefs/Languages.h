#pragma once
// The languages every workspace starts with (ILanguageList.h), for the areas whose own standard
// content names one.
#include "database/IDataBase.h"

namespace pagehost::prefs {

/// Makes the standard languages of `db`'s workspace ("[No Language]" first, then "English: USA",
/// ...) when its list is empty; no undo step. False when the workspace has no language list.
bool MakeStandardLanguages(IDataBase* db);

}  // namespace pagehost::prefs
