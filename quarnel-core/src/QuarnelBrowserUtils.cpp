// The browser utilities on the host's utilities boss.
#include "CPMUnknown.h"
#include "FactoryEntry.h"
#include "QuarnelBrowser.h"
#include "QuarnelCoreID.h"

class QuarnelBrowserUtils : public CPMUnknown<IQuarnelBrowserUtils> {
public:
    explicit QuarnelBrowserUtils(IPMUnknown* boss) : CPMUnknown<IQuarnelBrowserUtils>(boss) {}

    void ReservedBrowserUtils1() override {}
    // Passes the address on as UTF-8; a refused address, or an opener that cannot start, comes
    // back to the caller as kFailure.
    ErrorCode OpenURL(PMString url) override { return QuarnelBrowser::Open(url.GetUTF8String()); }
};

CREATE_PMINTERFACE(QuarnelBrowserUtils, kQuarnelBrowserUtilsImpl);
