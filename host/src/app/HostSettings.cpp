/*
 * Keeps named text settings in a string map that lives in a part of the current run, so each run
 * starts empty and the map goes with the run's parts. AddHostSettingsPart must have been called on
 * the run's parts before any get, set or clear, which all reach the map through
 * RunParts::Current(). Plug-ins get read-only access through the HostSettingsUtils implementation,
 * which forwards to GetHostSetting.
 */
#include "app/HostSettings.h"
#include "run/RunParts.h"

#include <map>

#include "object/CPMUnknown.h"
#include "object/FactoryEntry.h"
#include "session/IHostSettingsUtils.h"

namespace pagehost {
namespace {

struct SettingsPart : RunPart {
    std::map<std::string, std::string> settings;
};

std::map<std::string, std::string>& Settings() { return RunParts::Current().Get<SettingsPart>().settings; }

}  // namespace

void AddHostSettingsPart(RunParts& parts) { parts.Make<SettingsPart>(); }

std::string GetHostSetting(const std::string& name, const std::string& fallback) {
    const auto found = Settings().find(name);
    // A missing name gives the fallback, but a name set to an empty string gives that empty
    // string.
    return found == Settings().end() ? fallback : found->second;
}

void SetHostSetting(const std::string& name, const std::string& value) { Settings()[name] = value; }

void ClearHostSetting(const std::string& name) { Settings().erase(name); }

namespace {

constexpr ImplementationID kHostSettingsUtilsImpl{0x30121};

// What plug-ins read of the settings; only the host and its drivers change them.
class HostSettingsUtils : public CPMUnknown<IHostSettingsUtils> {
public:
    explicit HostSettingsUtils(IPMUnknown* boss) : CPMUnknown<IHostSettingsUtils>(boss) {}
    std::string GetHostSetting(const std::string& name, const std::string& fallback) const override {
        return pagehost::GetHostSetting(name, fallback);
    }
};
CREATE_PMINTERFACE(HostSettingsUtils, kHostSettingsUtilsImpl);

}  // namespace

}  // namespace pagehost
