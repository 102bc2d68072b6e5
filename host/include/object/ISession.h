#pragma once
// The session: the one boss (kSessionBoss) that stands for a run of the host. Later parts of
// the host hang the application, the workspace and the active context from it.
#include "HostIDs.h"
#include "IPMUnknown.h"

class ISession : public IPMUnknown {
public:
    enum { kDefaultIID = 0x103 };
};

/// The session of the running host, without a new reference; null when no host runs.
/// Plug-ins that do not keep the session they are given reach it through this call.
ISession* GetExecutionContextSession();
