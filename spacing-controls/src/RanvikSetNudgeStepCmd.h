#pragma once
#include "Command.h"
#include "PMReal.h"

class IRanvikNudgePrefs;

/// The set-step commands' common work: the value of the command's real-number data becomes one
/// nudge step of the session workspace. Without the data or the steps nothing changes and
/// nothing is reported; the command sends no notification of its own.
class RanvikSetNudgeStepCmd : public Command {
public:
    explicit RanvikSetNudgeStepCmd(IPMUnknown* boss) : Command(boss) {}
    void SetUpTarget() override { SetTarget(kSessionWorkspaceTarget); }
    void Do() override;

protected:
    /// Stores `step` in the member the concrete command stands for.
    virtual void Store(IRanvikNudgePrefs* prefs, PMReal step) = 0;
};
