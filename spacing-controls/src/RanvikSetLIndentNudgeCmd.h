/*
 * Binds the shared set-step command to the left indent nudge step, under a command name of its
 * own.
 */
#pragma once
#include "IRanvikNudgePrefs.h"
#include "RanvikSetNudgeStepCmd.h"

/// Sets the left indent nudge step.
class RanvikSetLIndentNudgeCmd : public RanvikSetNudgeStepCmd {
public:
    explicit RanvikSetLIndentNudgeCmd(IPMUnknown* boss) : RanvikSetNudgeStepCmd(boss) {}
    PMString* CreateName() override {
        return new PMString("set nudge step size for left indent edit box", PMString::kNoTranslate);
    }

protected:
    // Do passes only accepted steps here: finite, above 0, at most kLargestStep.
    void Store(IRanvikNudgePrefs* prefs, PMReal step) override { prefs->SetLeftIndentStep(step); }
};
