/*
 * Decides the host root for the current run and derives the host's data folders from it. It also
 * provides a path join and a check that keeps relative paths inside the root.
 */
#include "file/HostFolders.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "run/RunParts.h"

namespace pagehost::file {
namespace {

struct RootPart : RunPart {
    std::optional<std::string> root;  // set by SetHostRoot
    std::string runRoot;              // the run's --root folder
};

RootPart& Part() { return RunParts::Current().Get<RootPart>(); }

}  // namespace

void AddRootPart(RunParts& parts, const std::string& runRoot) { parts.Get<RootPart>().runRoot = runRoot; }

// The root is chosen in this order: one set by SetHostRoot, then the run's root folder, then
// .pagehost in the home folder. When HOME is unset or empty, the last becomes "./.pagehost".
std::string HostRoot() {
    const RootPart& part = Part();
    if (part.root) return *part.root;
    if (!part.runRoot.empty()) return part.runRoot;
    const char* home = std::getenv("HOME");
    return JoinPath(home && *home ? home : ".", ".pagehost");
}

void SetHostRoot(const std::string& root) { Part().root = root; }
void ResetHostRoot() { Part().root.reset(); }

std::string RoamingDataFolder() { return JoinPath(HostRoot(), "Roaming"); }
std::string LocalCachedDataFolder() { return JoinPath(HostRoot(), "LocalCache"); }
std::string InstallationFolder() { return JoinPath(HostRoot(), "Application"); }
std::string PresetsFolder() { return JoinPath(InstallationFolder(), "Presets"); }

// One slash is put between the parts unless the folder already ends in one: ("a/", "b") and ("a",
// "b") both give "a/b". An empty part returns the other part.
std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (name.empty()) return folder;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

bool PathUnderRoot(const std::string& given, std::string& path) {
    if (!given.empty() && given.front() == '/') {
        path = given;
        return true;
    }
    // Lexical: ".." steps that stay inside the root are fine, one that climbs out is not.
    const std::filesystem::path normal = std::filesystem::path(given).lexically_normal();
    // For example, "a/../b" normalises to "b" and is joined as given, while "a/../../x" normalises
    // to "../x" and is refused.
    if (!normal.empty() && *normal.begin() == "..") return false;
    path = JoinPath(HostRoot(), given);
    return true;
}

}  // namespace pagehost::file
