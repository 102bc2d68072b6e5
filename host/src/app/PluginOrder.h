#pragma once
// The loader's decisions that need no library: the order in which plug-ins load and whether a
// plug-in's dependencies are met by what has loaded so far.
#include <map>
#include <string>
#include <vector>

#include "types/IDs.h"
#include "resource/ResourceSet.h"

namespace pagehost::loader {

struct Candidate {
    std::string file;  // file name, the tie-breaker
    PluginID id;
    std::vector<res::Dependency> dependencies;
};

/// Indices into `candidates` in load order: every plug-in after the candidates it depends on,
/// otherwise in file-name order. Plug-ins caught in a dependency cycle come last, in file-name
/// order (their dependency check then refuses them).
std::vector<size_t> LoadOrder(const std::vector<Candidate>& candidates);

/// Whether `have` is `need` or later (major, then minor).
bool VersionAtLeast(res::Version have, res::Version need);

struct KnownPlugin {
    std::string name;
    res::Version version;
    enum class State { Pending, Loaded, Refused };
    State state = State::Pending;  // Pending: installed, not loaded yet (only in a cycle)
};

/// Checks `dependencies` against the plug-ins found in the plug-ins folder. Answers an empty
/// string when every one is loaded at the version asked for, else the reason for the first
/// that is not.
std::string CheckDependencies(const std::vector<res::Dependency>& dependencies,
                              const std::map<PluginID, KnownPlugin>& known);

std::string VersionText(res::Version version);

}  // namespace pagehost::loader
