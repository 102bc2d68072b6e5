// The sections of an export, on the session and on the export dialog's boss.
#include "FactoryEntry.h"
#include "IZedovoviExportOptions.h"
#include "ZedovoviOptions.h"

class ZedovoviExportOptions : public ZedovoviOptions<IZedovoviExportOptions> {
public:
    explicit ZedovoviExportOptions(IPMUnknown* boss) : ZedovoviOptions<IZedovoviExportOptions>(boss) {}
};

CREATE_PMINTERFACE(ZedovoviExportOptions, kZedovoviExportOptionsImpl);
