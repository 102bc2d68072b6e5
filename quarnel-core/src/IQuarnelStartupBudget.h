#pragma once
// The time the downloads of one start-up may take together, kept on the session so that each
// run of the host starts with the whole budget. Only the core plug-in uses it: its downloads
// draw on it while the work the start-up scheduled runs, and its own start-up service ends
// that time with a command scheduled after all the others.
#include <chrono>

#include "IPMUnknown.h"
#include "QuarnelCoreID.h"

class IQuarnelStartupBudget : public IPMUnknown {
public:
    enum { kDefaultIID = 0x0B4213 };
    using Duration = std::chrono::steady_clock::duration;

    /// Whether the start-up's scheduled work is still running (true until EndStartup).
    virtual bool InStartup() const = 0;
    /// The start-up's scheduled work is over: downloads no longer draw on the budget.
    virtual void EndStartup() = 0;
    /// The time the start-up's downloads took so far.
    virtual Duration Spent() const = 0;
    /// Adds the time one download of the start-up took.
    virtual void Spend(Duration time) = 0;
};
