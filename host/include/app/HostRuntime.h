#pragma once
// The running host: loads the plug-ins of a folder, keeps what it learnt of them, and unloads
// them at quit. One instance per process (pagehost makes one; tests make one per test).
#include <memory>
#include <string>
#include <vector>

#include "IDs.h"
#include "ResourceSet.h"

namespace pagehost {

struct HostOptions {
    std::string pluginsDir;  // folder scanned for plug-in libraries
    std::string rootDir;     // folder under which every per-user and application folder lies
};

enum class PluginState { Loaded, Refused, Unloaded };

struct PluginInfo {
    PluginID id;
    std::string name;
    res::Version version;
    std::string file;  // full path of the library
    PluginState state = PluginState::Refused;
    std::string reason;  // why it was refused; empty when loaded
};

class HostRuntime {
public:
    explicit HostRuntime(HostOptions options);
    ~HostRuntime();  // quits first when Quit() was not called
    HostRuntime(const HostRuntime&) = delete;
    HostRuntime& operator=(const HostRuntime&) = delete;

    /// Loads the host's own resources, then every plug-in of the plug-ins folder in dependency
    /// order. Refused plug-ins are listed in Plugins() with their reason, and one message each
    /// is added to Messages(); the others load.
    void Start();
    /// Unloads the plug-ins in reverse load order.
    void Quit();

    const HostOptions& Options() const;
    const std::vector<PluginInfo>& Plugins() const;
    /// Messages for the person (one line each): refusals and other problems met while loading.
    const std::vector<std::string>& Messages() const;
    /// The resources of a loaded plug-in (or of the host itself for kHostPluginID), or null.
    const res::ResourceSet* Resources(PluginID id) const;

    /// The runtime of this process, or null before one was made.
    static HostRuntime* Current();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace pagehost
