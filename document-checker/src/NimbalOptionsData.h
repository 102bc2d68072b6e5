/*
 * Holds the set-options command's option values: the dialog sets them, and the command's Do passes
 * them to the workspace options through CopyTo.
 */
#pragma once
#include "CPMUnknown.h"
#include "INimbalOptionsData.h"

/// The set-options command's values.
class NimbalOptionsData : public CPMUnknown<INimbalOptionsData> {
public:
    explicit NimbalOptionsData(IPMUnknown* boss) : CPMUnknown<INimbalOptionsData>(boss) {}

    void SetOptions(const NimbalOptionValues& values) override { values_ = values; }
    const NimbalOptionValues& GetOptions() const override { return values_; }
    void CopyTo(INimbalOptions* options) const override;

private:
    NimbalOptionValues values_;
};
