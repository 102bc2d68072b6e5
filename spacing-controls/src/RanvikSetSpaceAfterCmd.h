#pragma once
#include "IRanvikNudgePrefs.h"
#include "RanvikSetNudgeStepCmd.h"

/// Sets the space-after nudge step; its name speaks of a last line right indent, as it always has.
class RanvikSetSpaceAfterCmd : public RanvikSetNudgeStepCmd {
public:
    explicit RanvikSetSpaceAfterCmd(IPMUnknown* boss) : RanvikSetNudgeStepCmd(boss) {}
    PMString* CreateName() override {
        return new PMString("set nudge step size for last line right indent edit box",
                            PMString::kNoTranslate);
    }

protected:
    void Store(IRanvikNudgePrefs* prefs, PMReal step) override { prefs->SetSpaceAfterStep(step); }
};
