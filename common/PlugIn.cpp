/*
 * Defines the one static plug-in object each deliverable compiles in and exports it through
 * GetPlugIn. Register hands the host's registry every factory entry of the module under this
 * plug-in's ID. The session helpers reach the session either through gSession, which Load and
 * Register set and Unload clears, or through the execution context.
 */
#include "PlugIn.h"

#include "FactoryEntry.h"
#include "IActionManager.h"
#include "IApplication.h"
#include "InterfacePtr.h"
#include "IPlugInRegistry.h"

// A deliverable whose plug-in object is of a class derived from PlugIn names that class and its
// header through these two definitions.
#if defined(PLUGIN_OBJECT_HEADER)
#include PLUGIN_OBJECT_HEADER
#endif
#if !defined(PLUGIN_OBJECT_CLASS)
// Without a class of its own, the deliverable's object is the base PlugIn, with the Load, Unload
// and Register below.
#define PLUGIN_OBJECT_CLASS PlugIn
#endif

#if defined(PLUGIN_KEEPS_SESSION) && PLUGIN_KEEPS_SESSION
ISession* gSession = nullptr;
#endif

namespace {
PLUGIN_OBJECT_CLASS gPlugIn;
}

PlugIn& ThePlugIn() { return gPlugIn; }

// C linkage keeps the exported name unmangled, so the library can be looked up by "GetPlugIn".
extern "C" __attribute__((visibility("default"))) IPlugIn* GetPlugIn() { return &gPlugIn; }

ISession* PlugInSession() {
#if defined(PLUGIN_KEEPS_SESSION) && PLUGIN_KEEPS_SESSION
    return gSession;
#else
    return GetExecutionContextSession();
#endif
}

IApplication* QueryPlugInApplication() {
    ISession* session = PlugInSession();
    // A null session gives null rather than a call through it, for example before Load or
    // Register, or after Unload.
    return session ? session->QueryApplication() : nullptr;
}

IActionManager* QueryPlugInActionManager() {
    // The InterfacePtr releases the application when this function returns, so the caller owns
    // only the action manager's reference.
    InterfacePtr<IApplication> application(QueryPlugInApplication());
    return application ? application->QueryActionManager() : nullptr;
}

IDFile PlugIn::GetResourceFile() const {
    const IDFile* recorded = pagehost::skeleton::RecordedModulePath();
    // This is a copy. It is an empty IDFile when the mapping hook recorded no path.
    return recorded ? *recorded : IDFile();
}

bool PlugIn::Register(ISession* session) {
#if defined(PLUGIN_KEEPS_SESSION) && PLUGIN_KEEPS_SESSION
    // This is set before PlugInSession is called below, so the registry is looked up in the
    // session just handed in.
    gSession = session;
#endif
    InterfacePtr<IPlugInRegistry> registry(PlugInSession(), UseDefaultIID());
    if (!registry) return false;
    // An empty factory list registers nothing and still answers true.
    for (const FactoryEntry* entry = pagehost::factory::ModuleFactoryList(); entry; entry = entry->next) {
        registry->RegisterImplementation(id_, entry);
    }
    return true;
}

bool PlugIn::Load(ISession* session) {
#if defined(PLUGIN_KEEPS_SESSION) && PLUGIN_KEEPS_SESSION
    gSession = session;
#endif
    return true;
}

bool PlugIn::Unload() {
#if defined(PLUGIN_KEEPS_SESSION) && PLUGIN_KEEPS_SESSION
    gSession = nullptr;
#endif
    return true;
}
