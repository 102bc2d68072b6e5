// The download utilities on the host's utilities boss.
#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include "CPMUnknown.h"
#include "FactoryEntry.h"
#include "IHostSettingsUtils.h"
#include "IQuarnelStartupBudget.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "PMString.h"
#include "QuarnelAddress.h"
#include "QuarnelCoreID.h"
#include "QuarnelHttpClient.h"
#include "PlugIn.h"

namespace {

using Clock = std::chrono::steady_clock;

// A setting of whole seconds from `least` to a day; `fallback` when it is not set, -1 when it
// is set to anything else, so that a mistyped setting fails downloads instead of waiting for
// ever.
long SecondsSetting(const char* name, long least, long fallback) {
    const std::string text = QueryHostSetting(name);
    if (text.empty()) return fallback;
    if (text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) return -1;
    const long seconds = std::stol(text);
    return seconds >= least && seconds <= 86400 ? seconds : -1;
}

}  // namespace

class QuarnelDownloadUtils : public CPMUnknown<IQuarnelDownloadUtils> {
public:
    explicit QuarnelDownloadUtils(IPMUnknown* boss) : CPMUnknown<IQuarnelDownloadUtils>(boss) {}

    ErrorCode DownloadURL(PMString url, IPMStream* target, int32 /*flags*/) override {
        const std::optional<QuarnelAddress> address =
            ResolveDownloadAddress(url.GetUTF8String(), QueryHostSetting(kQuarnelServerSetting));
        if (!address) return kFailure;
        const long timeout = SecondsSetting(kQuarnelTimeoutSetting, 1, kQuarnelDefaultTimeoutSeconds);
        if (timeout < 1) return kFailure;
        std::chrono::milliseconds limit = std::chrono::seconds(timeout);

        // While the start-up's scheduled work runs, all its downloads share one budget: once it
        // is spent the start-up goes on without them, and the callers keep what they had.
        InterfacePtr<IQuarnelStartupBudget> budget(PlugInSession(), UseDefaultIID());
        if (budget && budget->InStartup()) {
            const long seconds =
                SecondsSetting(kQuarnelStartupBudgetSetting, 0, kQuarnelDefaultStartupBudgetSeconds);
            if (seconds < 0) return kFailure;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::seconds(seconds) - budget->Spent());
            if (left.count() <= 0) return kFailure;
            limit = std::min(limit, left);
        } else {
            budget.reset();
        }
        const Clock::time_point start = Clock::now();
        const ErrorCode result = QuarnelHttpClient::Get(address->ToString(), limit, target);
        if (budget) budget->Spend(Clock::now() - start);
        return result;
    }
};

CREATE_PMINTERFACE(QuarnelDownloadUtils, kQuarnelDownloadUtilsImpl);
