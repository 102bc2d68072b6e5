#pragma once
#include "CPMUnknown.h"
#include "IVelumoSelectionSuite.h"

/// The suite of text selections, read from the text target of its boss.
class VelumoTextCSB : public CPMUnknown<IVelumoSelectionSuite> {
public:
    explicit VelumoTextCSB(IPMUnknown* boss) : CPMUnknown<IVelumoSelectionSuite>(boss) {}

    bool16 HasTextSelection() const override;
    int32 GetStory(UIDRef& story) const override;
    bool16 HasTextRange() const override;
    int32 GetStoryAndRange(UIDRef& story, RangeData& range) const override;
};
