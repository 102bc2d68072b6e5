#pragma once
#include "CPMUnknown.h"
#include "IStartupShutdownService.h"

/// At start-up attaches the command-processor and workspace observers and schedules the start-up
/// command that names the nudge actions; at shut-down detaches both observers.
class RanvikStartupShutdownProvider : public CPMUnknown<IStartupShutdownService> {
public:
    explicit RanvikStartupShutdownProvider(IPMUnknown* boss) : CPMUnknown<IStartupShutdownService>(boss) {}
    void Startup() override;
    void Shutdown() override;
};
