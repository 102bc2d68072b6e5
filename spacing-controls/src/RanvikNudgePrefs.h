/*
 * Holds the six nudge steps in a fixed array indexed by Step. Each getter reads its slot, and each
 * setter goes through Store, which keeps only values RanvikSettingRanges::IsStep accepts and marks
 * the object dirty before a change. ReadWrite streams the array in enum order and replaces an
 * unusable stored value with 1.
 */
#pragma once
#include <array>

#include "CPMUnknown.h"
#include "IRanvikNudgePrefs.h"

class IPMStream;

/// The nudge steps on the session workspace; persistent with it as six 64-bit reals in the
/// interface's order (font size first, space after last).
class RanvikNudgePrefs : public CPMUnknown<IRanvikNudgePrefs> {
public:
    explicit RanvikNudgePrefs(IPMUnknown* boss) : CPMUnknown<IRanvikNudgePrefs>(boss) {}

    PMReal GetFontSizeStep() const override { return steps_[kFontSize]; }
    void SetFontSizeStep(PMReal step) override { Store(kFontSize, step); }
    PMReal GetLeadingStep() const override { return steps_[kLeading]; }
    void SetLeadingStep(PMReal step) override { Store(kLeading, step); }
    PMReal GetLeftIndentStep() const override { return steps_[kLeftIndent]; }
    void SetLeftIndentStep(PMReal step) override { Store(kLeftIndent, step); }
    PMReal GetSpaceBeforeStep() const override { return steps_[kSpaceBefore]; }
    void SetSpaceBeforeStep(PMReal step) override { Store(kSpaceBefore, step); }
    PMReal GetRightIndentStep() const override { return steps_[kRightIndent]; }
    void SetRightIndentStep(PMReal step) override { Store(kRightIndent, step); }
    PMReal GetSpaceAfterStep() const override { return steps_[kSpaceAfter]; }
    void SetSpaceAfterStep(PMReal step) override { Store(kSpaceAfter, step); }

    void ReadWrite(IPMStream* stream, ImplementationID implementation);

private:
    // The enum order is the stream order, so reordering it would read existing data into the wrong
    // slots; kStepCount sizes the array.
    enum Step { kFontSize, kLeading, kLeftIndent, kSpaceBefore, kRightIndent, kSpaceAfter, kStepCount };
    void Store(Step which, PMReal step);

    // Every step starts at 1.0, the same value ReadWrite puts in place of an unusable stored step.
    std::array<PMReal, kStepCount> steps_{1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
};
