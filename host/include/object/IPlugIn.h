#pragma once
// The plug-in object: the one static object of each plug-in library, answered by its exported
// `GetPlugIn`. The host drives a plug-in's life through it.
#include "types/IDs.h"
#include "types/IDFile.h"

class IPMUnknown;
class ISession;

class IPlugIn {
public:
    virtual void SetPluginID(PluginID id) = 0;
    /// kInvalidPlugin until the host has called SetPluginID.
    virtual PluginID GetPluginID() const = 0;
    /// A copy of the path the library recorded of itself when it was mapped; empty when the
    /// module-path hook could not find it.
    virtual IDFile GetResourceFile() const = 0;
    /// Hands every factory entry of the library, head to tail, to the session's plug-in
    /// registry. Answers false when the session has no registry.
    virtual bool Register(ISession* session) = 0;

    /// After registration; answers true when the plug-in is ready.
    virtual bool Load(ISession* session) = 0;
    /// When the host unloads the plug-in (at quit); answers true.
    virtual bool Unload() = 0;
    /// Whether the plug-in may be unloaded while the host runs; answers false.
    virtual bool CanUnload() = 0;
    /// Whether the plug-in stays loaded for the whole run; answers true.
    virtual bool IsStatic() = 0;
    /// Lets the plug-in repair data it owns on `object`; does nothing.
    virtual void FixUpData(IPMUnknown* object) = 0;

protected:
    ~IPlugIn() = default;
};

/// The one function a plug-in library exports.
extern "C" {
using GetPlugInFn = IPlugIn* (*)();
}
