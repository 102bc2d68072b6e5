#pragma once
// The running host: loads the plug-ins of a folder, keeps what it learnt of them, and unloads
// them at quit. One at a time per process (pagehost makes one; tests make one per test); the
// areas below reach it through its RunContext (Run()), which only the host's areas and its tests
// see.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "object/RunPlugins.h"

class IPMUnknown;
class ISession;

namespace pagehost {

class RunContext;

class HostRuntime final {
public:
    explicit HostRuntime(HostOptions options);
    ~HostRuntime();  // quits first when Quit() was not called
    HostRuntime(const HostRuntime&) = delete;
    HostRuntime& operator=(const HostRuntime&) = delete;

    /// Loads the host's own resources, then every plug-in of the plug-ins folder in dependency
    /// order. Refused plug-ins are listed in Plugins() with their reason, and one message each
    /// is added to Messages(); the others load. Then the session comes up: the command
    /// processor, the session workspace, the application and the active context; the defaults
    /// file is read (a damaged one is reported in an alert and kept aside); the start-up
    /// services run in load order; and the commands they scheduled run.
    void Start();
    /// Ends the run: open documents close, the shut-down services run (reverse load order), the
    /// defaults file is written (a failure is added to Messages()), the session's objects, the
    /// workspace and the command processor go. Then the plug-ins unload: each one's Unload in
    /// reverse load order, the host's bosses are released, the registrations removed and the
    /// libraries closed (in reverse order). When bosses are still alive then, the leak report
    /// is added to Messages() (a line per class) and the libraries stay mapped, since those
    /// bosses' implementations live in them.
    void Quit();

    const HostOptions& Options() const;
    const std::vector<PluginInfo>& Plugins() const;
    /// The loaded plug-ins in the order they loaded (dependencies first).
    std::vector<PluginID> LoadOrder() const;
    /// The defaults file's path; empty when the runtime has no root folder.
    std::string DefaultsFile() const;
    /// Messages for the person (one line each): refusals and other problems met while loading.
    const std::vector<std::string>& Messages() const;
    /// The resources of a loaded plug-in (or of the host itself for kHostPluginID), or null.
    const res::ResourceSet* Resources(PluginID id) const;

    /// What the host's areas know of this run (object/RunContext.h, internal to the host).
    RunContext& Run();
    const RunContext& Run() const;

    /// The runtime of this process, or null before one was made.
    static HostRuntime* Current();

    /// The session, without a new reference; null before Start() and after Quit().
    ISession* Session() const;
    /// The utilities boss's interface `iid` with one reference, or null. The boss is made once
    /// every plug-in has loaded, so that it carries all their add-ins; until then this answers
    /// null.
    IPMUnknown* QueryUtils(PMIID iid) const;

    struct Impl;
    class Context;

private:
    std::unique_ptr<Context> run_;  // made first and gone last: the run is current meanwhile
    std::unique_ptr<Impl> impl_;
};

}  // namespace pagehost
