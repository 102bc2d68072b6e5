#pragma once
#include "IZedovoviOptions.h"

/// The sections chosen for an import: 1 chosen (or, before the import dialog, present in the
/// archive), 0 not chosen, -1 absent from the archive. On the session (filled from the import
/// request at unload) and on the import dialog's boss.
class IZedovoviImportOptions : public IZedovoviOptions {
public:
    enum { kDefaultIID = IID_IZEDOVOVIIMPORTOPTIONS.Get() };
};
