#pragma once
#include "IRanvikNudgePrefs.h"
#include "RanvikSetNudgeStepCmd.h"

/// Sets the space-before nudge step; its name speaks of a first line left indent, as it always has.
class RanvikSetSpaceBeforeCmd : public RanvikSetNudgeStepCmd {
public:
    explicit RanvikSetSpaceBeforeCmd(IPMUnknown* boss) : RanvikSetNudgeStepCmd(boss) {}
    PMString* CreateName() override {
        return new PMString("set nudge step size for first line left indent edit box",
                            PMString::kNoTranslate);
    }

protected:
    void Store(IRanvikNudgePrefs* prefs, PMReal step) override { prefs->SetSpaceBeforeStep(step); }
};
