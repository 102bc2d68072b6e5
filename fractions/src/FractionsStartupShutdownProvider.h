#pragma once
#include "CPMUnknown.h"
#include "IStartupShutdownService.h"

/// At start-up attaches the session's selection observer to the active selection, unless it is
/// attached already; shut-down does nothing.
class FractionsStartupShutdownProvider : public CPMUnknown<IStartupShutdownService> {
public:
    explicit FractionsStartupShutdownProvider(IPMUnknown* boss) : CPMUnknown<IStartupShutdownService>(boss) {}
    void Startup() override;
    void Shutdown() override {}
};
