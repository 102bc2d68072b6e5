/*
 * Orders the plug-ins found in the folder so that each one comes after the other candidates it
 * depends on, and checks one plug-in's dependencies against the states that loading has reached so
 * far. LoadOrder is a topological sort that keeps file order wherever the dependencies allow it.
 * Candidates caught in a cycle go last. CheckDependencies returns the first unmet dependency as a
 * one-line reason, or an empty string when every dependency is met. It compares versions by major
 * number first, then by minor number.
 */
#include "app/PluginOrder.h"
#include "types/TextSupport.h"

#include <cstdio>
#include <set>

namespace pagehost::loader {

std::vector<size_t> LoadOrder(const std::vector<Candidate>& candidates) {
    std::map<PluginID, size_t> byID;
    // emplace keeps the first index for an ID that appears twice, so dependencies on that ID order
    // only against the first file.
    for (size_t i = 0; i < candidates.size(); ++i) byID.emplace(candidates[i].id, i);

    // Only dependencies on other candidates order anything; missing ones are the check's affair.
    std::vector<std::set<size_t>> waitingOn(candidates.size());
    for (size_t i = 0; i < candidates.size(); ++i) {
        for (const res::Dependency& dep : candidates[i].dependencies) {
            auto it = byID.find(PluginID(dep.pluginID));
            if (it != byID.end() && it->second != i) waitingOn[i].insert(it->second);
        }
    }

    std::vector<size_t> order;
    std::vector<bool> placed(candidates.size(), false);
    // Example: A, B needing C, then C gives pass 1 A, pass 2 C (B not ready), pass 3 B, so the
    // order is 0, 2, 1.
    for (bool progress = true; progress;) {
        progress = false;
        // Always take the first ready candidate in file order, then start over: a plug-in
        // freed by it may sort before the next ready one.
        for (size_t i = 0; i < candidates.size(); ++i) {
            if (placed[i]) continue;
            bool ready = true;
            for (size_t dep : waitingOn[i]) ready = ready && placed[dep];
            if (!ready) continue;
            placed[i] = true;
            order.push_back(i);
            progress = true;
            break;
        }
    }
    // Cycle members are never ready. They are appended in file order, and CheckDependencies then
    // reports their dependency as pending, or as refused once the first of them has failed.
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (!placed[i]) order.push_back(i);
    }
    return order;
}

// Example: have 2.0, need 1.9 gives true; have 1.3, need 1.5 gives false.
bool VersionAtLeast(res::Version have, res::Version need) {
    if (have.major != need.major) return have.major > need.major;
    return have.minor >= need.minor;
}

std::string VersionText(res::Version version) {
    return std::to_string(version.major) + "." + std::to_string(version.minor);
}

std::string CheckDependencies(const std::vector<res::Dependency>& dependencies,
                              const std::map<PluginID, KnownPlugin>& known) {
    for (const res::Dependency& dep : dependencies) {
        const std::string named =
            "plug-in " + textsupport::HexID(dep.pluginID) + (dep.name.empty() ? "" : " \"" + dep.name + "\"");
        auto it = known.find(PluginID(dep.pluginID));
        if (it == known.end()) {
            return "requires " + named + " " + VersionText(dep.version) + ", which is not installed";
        }
        if (it->second.state == KnownPlugin::State::Refused)
            return "requires " + named + ", which was refused";
        // Given LoadOrder's sequence, a dependency is still pending only in a cycle, or when a
        // plug-in names its own ID.
        if (it->second.state == KnownPlugin::State::Pending) {
            return "requires " + named + ", which cannot load before it (dependency cycle)";
        }
        if (!VersionAtLeast(it->second.version, dep.version)) {
            return "requires " + named + " " + VersionText(dep.version) + " or later, found " +
                   VersionText(it->second.version);
        }
    }
    return {};
}

}  // namespace pagehost::loader
