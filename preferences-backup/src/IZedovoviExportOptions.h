#pragma once
#include "IZedovoviOptions.h"

/// The sections chosen for an export: 1 chosen, 0 not. On the session (filled from the export
/// request at unload) and on the export dialog's boss.
class IZedovoviExportOptions : public IZedovoviOptions {
public:
    enum { kDefaultIID = IID_IZEDOVOVIEXPORTOPTIONS.Get() };
};
