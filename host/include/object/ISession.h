#pragma once
// The session: the one boss (kSessionBoss) that stands for a run of the host. It hands out the
// application, the session workspace, the active context and the command processor; its other
// interfaces (the plug-in registry 0x104, the service registry 0x120, the subject 0x119) are
// queried from it.
#include "object/HostIDs.h"
#include "object/IPMUnknown.h"

class IActiveContext;
class IApplication;
class IWorkspace;

class ISession : public IPMUnknown {
public:
    enum { kDefaultIID = 0x103 };

    /// The active context, without a new reference; null before the host has finished starting
    /// and once it has begun to quit.
    virtual IActiveContext* GetActiveContext() = 0;
    /// The application with one reference (adopt it); null outside start and quit as above.
    virtual IApplication* QueryApplication() = 0;
    /// The session workspace with one reference; null when the workspace database is not open.
    virtual IWorkspace* QueryWorkSpace() = 0;
    /// The command processor's boss with one reference; null when the processor is not running.
    virtual IPMUnknown* QueryCommandProcessor() = 0;
};

/// The session of the running host, without a new reference; null when no host runs.
/// Plug-ins that do not keep the session they are given reach it through this call.
ISession* GetExecutionContextSession();
