#pragma once
// The plug-in skeleton every deliverable compiles in: its one static plug-in object, answered by
// the library's only export, GetPlugIn.
//
// Deliverables built with PLUGIN_KEEPS_SESSION keep the session the host hands to Load and
// Register in gSession, through which all their code reaches it; Unload clears it. The others
// ask the host's execution context each time.
#include "FactoryEntry.h"
#include "IDFile.h"
#include "IPlugIn.h"
#include "ISession.h"

class IActionManager;
class IApplication;

class PlugIn : public IPlugIn {
public:
    PlugIn() = default;
    PlugIn(const PlugIn&) = delete;
    PlugIn& operator=(const PlugIn&) = delete;
    virtual ~PlugIn() = default;

    void SetPluginID(PluginID id) override { id_ = id; }
    PluginID GetPluginID() const override { return id_; }
    IDFile GetResourceFile() const override;
    bool Register(ISession* session) override;

    bool Load(ISession* session) override;
    bool Unload() override;
    bool CanUnload() override { return false; }
    bool IsStatic() override { return true; }
    void FixUpData(IPMUnknown*) override {}

private:
    PluginID id_ = kInvalidPlugin;
};

#if defined(PLUGIN_KEEPS_SESSION) && PLUGIN_KEEPS_SESSION
/// The session handed to this deliverable; null before Load/Register and after Unload.
extern ISession* gSession PAGEHOST_MODULE_LOCAL;
#endif

/// The session as this deliverable reaches it (its own pointer or the execution context's). All
/// of a deliverable's code reaches the session, its application and its action manager through
/// these three, never by walking the chain itself.
ISession* PlugInSession();

/// The session's application (a new reference); null without a session.
IApplication* QueryPlugInApplication();

/// The application's action manager (a new reference); null without a session or application.
IActionManager* QueryPlugInActionManager();

/// This library's plug-in object.
PlugIn& ThePlugIn();

namespace pagehost::skeleton {

/// The path this library recorded of itself when it was mapped, or null.
const IDFile* RecordedModulePath();

}  // namespace pagehost::skeleton
