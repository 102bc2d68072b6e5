/*
 * Binds the shared set-step command to the font size nudge step, under a command name of its own.
 */
#pragma once
#include "IRanvikNudgePrefs.h"
#include "RanvikSetNudgeStepCmd.h"

/// Sets the font size nudge step.
class RanvikSetFontSizeNudgeCmd : public RanvikSetNudgeStepCmd {
public:
    explicit RanvikSetFontSizeNudgeCmd(IPMUnknown* boss) : RanvikSetNudgeStepCmd(boss) {}
    PMString* CreateName() override {
        return new PMString("set nudge step size for font size edit box", PMString::kNoTranslate);
    }

protected:
    // Do passes only accepted steps here: finite, above 0, at most kLargestStep.
    void Store(IRanvikNudgePrefs* prefs, PMReal step) override { prefs->SetFontSizeStep(step); }
};
