#pragma once
#include "CPMUnknown.h"
#include "INudgeHandler.h"

/// The row buttons' nudge handler: nudges the row's field by the step in the row's nudge-step box
/// (up adds, down subtracts). Target and press queries are the host's handler's, kept on the
/// same boss.
class RanvikNudgeHandler : public CPMUnknown<INudgeHandler> {
public:
    explicit RanvikNudgeHandler(IPMUnknown* boss) : CPMUnknown<INudgeHandler>(boss) {}
    IControlView* QueryTargetView() const override;
    bool16 IsUpDirection() const override;
    bool16 IsLargeStep() const override;
    void Nudge() override;
};
