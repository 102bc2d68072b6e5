#pragma once
#include "Command.h"

/// Scheduled at start-up: gives the nudge actions their names from the stored steps before any
/// menu opens. No undo step.
class RanvikStartupCmd : public Command {
public:
    explicit RanvikStartupCmd(IPMUnknown* boss);
    void SetUpTarget() override { SetTarget(kSessionWorkspaceTarget); }
    void Do() override;
};
