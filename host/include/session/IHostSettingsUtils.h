#pragma once
// The host's settings as a plug-in reads them: named values that change how the host talks to
// the outside world (the server a download address is sent to, how a browser is opened). On the
// utilities boss (UtilsBoss::QueryUtils(IID_IHOSTSETTINGSUTILS)).
#include <string>

#include "object/CreateObject.h"
#include "object/IPMUnknown.h"
#include "object/InterfacePtr.h"

constexpr PMIID IID_IHOSTSETTINGSUTILS{0x30121};

class IHostSettingsUtils : public IPMUnknown {
public:
    enum { kDefaultIID = 0x30121 };

    /// The setting's value, or `fallback` when it is not set.
    virtual std::string GetHostSetting(const std::string& name,
                                       const std::string& fallback = std::string()) const = 0;
};

/// The host setting `name` read through the utilities boss; `fallback` when it is not set or no
/// host runs.
inline std::string QueryHostSetting(const std::string& name, const std::string& fallback = std::string()) {
    InterfacePtr<IHostSettingsUtils> settings(UtilsBoss::QueryUtils<IHostSettingsUtils>());
    return settings ? settings->GetHostSetting(name, fallback) : fallback;
}
