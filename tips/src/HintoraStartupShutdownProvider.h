#pragma once
#include "CPMUnknown.h"
#include "IStartupShutdownService.h"

/// Schedules the start-up command, which updates the feed when due and shows the tips.
class HintoraStartupShutdownProvider : public CPMUnknown<IStartupShutdownService> {
public:
    explicit HintoraStartupShutdownProvider(IPMUnknown* boss) : CPMUnknown<IStartupShutdownService>(boss) {}

    void Startup() override;
    void Shutdown() override {}
};
