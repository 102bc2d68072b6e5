#include "RanvikNudgePrefs.h"

#include "IPMStream.h"

void RanvikNudgePrefs::Store(Step which, PMReal step) {
    if (steps_[which] == step) return;
    PreDirty();
    steps_[which] = step;
}

void RanvikNudgePrefs::ReadWrite(IPMStream* stream, ImplementationID) {
    if (!stream) return;
    for (PMReal& step : steps_) stream->XferReal(step);
}
