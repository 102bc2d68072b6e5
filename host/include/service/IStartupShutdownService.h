#pragma once
// Start-up and shut-down (service kStartupShutdownService): the host calls Startup on every
// provider once the plug-ins have loaded and the session workspace has been read, in load
// order, and Shutdown at quit, in reverse order, before the defaults are saved. Commands a
// start-up schedules run once every Startup has returned.
#include "object/IPMUnknown.h"

constexpr PMIID IID_ISTARTUPSHUTDOWN{0x149};

class IStartupShutdownService : public IPMUnknown {
public:
    enum { kDefaultIID = 0x149 };

    virtual void Startup() = 0;
    virtual void Shutdown() = 0;
};
