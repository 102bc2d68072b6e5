#pragma once
// Host settings: named values that change how the host talks to the outside world (for
// example, the server that a download address of the maker is sent to). pagehost sets them
// with `--setting NAME=VALUE`; tests set them directly. They belong to the run (set them once
// its runtime is made) and go with it.
#include <string>

namespace pagehost {
class RunParts;
}
namespace pagehost {

/// Answers the setting's value, or `fallback` when it is not set.
std::string GetHostSetting(const std::string& name, const std::string& fallback = std::string());
void SetHostSetting(const std::string& name, const std::string& value);
void ClearHostSetting(const std::string& name);

/// Adds this area's part of a run's state to `parts` (the runtime adds every area's in order).
void AddHostSettingsPart(RunParts& parts);

}  // namespace pagehost
