#pragma once
// Where the host keeps its per-user and application folders. Every one of them lies under one
// host root folder, so a test or a pagehost run (--root) never touches the real home folder:
//
//   ROOT/Roaming              per-user roaming data (defaults file, plug-in folders)
//   ROOT/LocalCache           per-user local cached data
//   ROOT/Application          the application installation
//   ROOT/Application/Presets  presets shipped with the application
#include <string>

namespace pagehost {
class RunParts;
}

namespace pagehost::file {

/// The host root: the one set by SetHostRoot, else the current run's --root folder, else
/// ".pagehost" in the user's home folder (the current folder when HOME is not set).
std::string HostRoot();

/// Makes `root` the current run's host root until ResetHostRoot() or the run goes; tests use
/// it without running a host.
void SetHostRoot(const std::string& root);
void ResetHostRoot();
/// Adds the root folder's part to a run's parts (the runtime does, in layer order), with the
/// run's --root folder (empty: none given).
void AddRootPart(RunParts& parts, const std::string& runRoot);

std::string RoamingDataFolder();
std::string LocalCachedDataFolder();
std::string InstallationFolder();
std::string PresetsFolder();

/// The path a document or picture named `given` has: an absolute path as it is, a relative one
/// under the host root. Answers false for a relative path that climbs out of the root through
/// ".." ("../x", "a/../../x"); links inside the root are not followed.
bool PathUnderRoot(const std::string& given, std::string& path);

/// `folder` + "/" + `name`, without doubling a separator that `folder` already ends with.
std::string JoinPath(const std::string& folder, const std::string& name);

}  // namespace pagehost::file
