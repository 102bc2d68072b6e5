#pragma once
#include "CPMUnknown.h"
#include "IStartupShutdownService.h"

/// Schedules the start-up command, so that the suite menu is built after every plug-in has
/// registered its actions.
class KestrinToolsStartupShutdownProvider : public CPMUnknown<IStartupShutdownService> {
public:
    explicit KestrinToolsStartupShutdownProvider(IPMUnknown* boss)
        : CPMUnknown<IStartupShutdownService>(boss) {}

    void Startup() override;
    void Shutdown() override {}
};
