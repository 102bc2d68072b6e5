// The sections of an import, on the session and on the import dialog's boss.
#include "FactoryEntry.h"
#include "IZedovoviImportOptions.h"
#include "ZedovoviOptions.h"

class ZedovoviImportOptions : public ZedovoviOptions<IZedovoviImportOptions> {
public:
    explicit ZedovoviImportOptions(IPMUnknown* boss) : ZedovoviOptions<IZedovoviImportOptions>(boss) {}
};

CREATE_PMINTERFACE(ZedovoviImportOptions, kZedovoviImportOptionsImpl);
