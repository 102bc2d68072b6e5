#pragma once
// What a run is made with and what it found of its plug-ins: the options a runtime starts from
// and each plug-in library's state, as pagehost, its tests and the run's own areas read them.
#include <cstdint>
#include <string>

#include "resource/ResourceSet.h"
#include "types/IDs.h"

namespace pagehost {

struct HostOptions {
    std::string pluginsDir;     // folder scanned for plug-in libraries
    std::string rootDir;        // folder under which every per-user and application folder lies;
                                // empty: the defaults file is neither read nor written
    int32_t uiLocaleWord = -1;  // first word of the user-interface locale; negative: the default
    // The process ends right after Quit: Quit still stops the session (documents closed, defaults
    // and panels saved, plug-ins unloaded), but leaves the object model, the resources and the
    // plug-in libraries to the process's end instead of taking them apart one by one.
    bool processEndsAtQuit = false;
};

/// Where a plug-in library found in the plug-ins folder stands. Each moves forward only:
/// Found -> Opened -> Loaded -> Unloaded, or to Refused from Found or Opened.
enum class PluginState {
    Found,     // seen in the plug-ins folder, not opened yet
    Opened,    // its library opened and its identity read; waiting for its turn to load
    Loaded,    // registered and loaded: its bosses can be made
    Refused,   // not loaded; `reason` says why
    Unloaded,  // was loaded; unloaded at quit
};

struct PluginInfo {
    PluginID id;
    std::string name;
    res::Version version;
    std::string file;  // full path of the library
    PluginState state = PluginState::Found;
    std::string reason;  // why it was refused; empty otherwise
};

}  // namespace pagehost
