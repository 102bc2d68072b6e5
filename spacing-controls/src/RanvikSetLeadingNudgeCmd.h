/*
 * Binds the shared set-step command to the leading nudge step, under a command name of its own.
 */
#pragma once
#include "IRanvikNudgePrefs.h"
#include "RanvikSetNudgeStepCmd.h"

/// Sets the leading nudge step.
class RanvikSetLeadingNudgeCmd : public RanvikSetNudgeStepCmd {
public:
    explicit RanvikSetLeadingNudgeCmd(IPMUnknown* boss) : RanvikSetNudgeStepCmd(boss) {}
    PMString* CreateName() override {
        return new PMString("set nudge step size for leading edit box", PMString::kNoTranslate);
    }

protected:
    // Do passes only accepted steps here: finite, above 0, at most kLargestStep.
    void Store(IRanvikNudgePrefs* prefs, PMReal step) override { prefs->SetLeadingStep(step); }
};
