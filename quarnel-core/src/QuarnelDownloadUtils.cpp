// The download utilities on the host's utilities boss.
#include <optional>
#include <string>

#include "CPMUnknown.h"
#include "FactoryEntry.h"
#include "IHostSettingsUtils.h"
#include "PMString.h"
#include "QuarnelAddress.h"
#include "QuarnelCoreID.h"
#include "QuarnelHttpClient.h"

namespace {

// The time-out setting; 0 when it is set to something that is not a whole number of seconds
// from 1 to a day, so that a mistyped setting fails downloads instead of waiting for ever.
long TimeoutSeconds() {
    const std::string text = QueryHostSetting(kQuarnelTimeoutSetting);
    if (text.empty()) return kQuarnelDefaultTimeoutSeconds;
    if (text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) return 0;
    const long seconds = std::stol(text);
    return seconds <= 86400 ? seconds : 0;
}

}  // namespace

class QuarnelDownloadUtils : public CPMUnknown<IQuarnelDownloadUtils> {
public:
    explicit QuarnelDownloadUtils(IPMUnknown* boss) : CPMUnknown<IQuarnelDownloadUtils>(boss) {}

    ErrorCode DownloadURL(PMString url, IPMStream* target, int32 /*flags*/) override {
        const std::optional<QuarnelAddress> address =
            ResolveDownloadAddress(url.GetUTF8String(), QueryHostSetting(kQuarnelServerSetting));
        if (!address) return kFailure;
        const long timeout = TimeoutSeconds();
        if (timeout < 1) return kFailure;
        return QuarnelHttpClient::Get(address->ToString(), timeout, target);
    }
};

CREATE_PMINTERFACE(QuarnelDownloadUtils, kQuarnelDownloadUtilsImpl);
