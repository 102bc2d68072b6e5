#include "RanvikNudgePrefs.h"

#include "IPMStream.h"
#include "RanvikSettingRanges.h"

void RanvikNudgePrefs::Store(Step which, PMReal step) {
    // Only a step a nudge can use is kept: a finite number above 0, at most the largest step.
    if (!RanvikSettingRanges::IsStep(step) || steps_[which] == step) return;
    PreDirty();
    steps_[which] = step;
}

void RanvikNudgePrefs::ReadWrite(IPMStream* stream, ImplementationID) {
    if (!stream) return;
    for (PMReal& step : steps_) {
        stream->XferReal(step);
        // A stored value no nudge can use (a defaults file written before steps were checked)
        // reads back as the first step.
        if (stream->IsReading() && !RanvikSettingRanges::IsStep(step)) step = 1.0;
    }
}
