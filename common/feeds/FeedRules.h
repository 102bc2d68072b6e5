#pragma once
// What the suite's feeds may make it fetch or open: the checks a feed's picture names and web
// addresses pass before they are stored, fetched or opened. Every deliverable with a feed
// compiles them in.
#include "PMString.h"

namespace feedrules {

/// Whether an address may be stored and opened: no blanks or control characters, and no scheme
/// or http or https ("server:8080/path" names no scheme).
bool IsAcceptableURL(const PMString& url);

/// Whether a picture name may be fetched into a cache folder: a plain file name (no separator,
/// "..", colon or control character) ending ".png" in any letter case.
bool IsPlainPictureName(const PMString& name);

}  // namespace feedrules
