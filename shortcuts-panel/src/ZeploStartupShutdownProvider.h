#pragma once
#include "CPMUnknown.h"
#include "IStartupShutdownService.h"

/// Schedules the banner update when seven days have passed since the last one was tried.
class ZeploStartupShutdownProvider : public CPMUnknown<IStartupShutdownService> {
public:
    explicit ZeploStartupShutdownProvider(IPMUnknown* boss) : CPMUnknown<IStartupShutdownService>(boss) {}

    void Startup() override;
    void Shutdown() override {}
};
