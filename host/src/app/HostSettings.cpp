#include "HostSettings.h"

#include <map>

namespace pagehost {
namespace {

std::map<std::string, std::string>& Settings() {
    static std::map<std::string, std::string> settings;
    return settings;
}

}  // namespace

std::string GetHostSetting(const std::string& name, const std::string& fallback) {
    const auto found = Settings().find(name);
    return found == Settings().end() ? fallback : found->second;
}

void SetHostSetting(const std::string& name, const std::string& value) { Settings()[name] = value; }

void ClearHostSetting(const std::string& name) { Settings().erase(name); }

}  // namespace pagehost
