#pragma once
#include "CPMUnknown.h"
#include "IFractionsSelectionSuite.h"

/// The suite of text selections, through the text target of its boss: one story, its range.
class FractionsTextCSB : public CPMUnknown<IFractionsSelectionSuite> {
public:
    explicit FractionsTextCSB(IPMUnknown* boss) : CPMUnknown<IFractionsSelectionSuite>(boss) {}

    int16 IsTextSelection() const override { return 5; }
    void GetStories(UIDList& stories) const override;
    int32 CountStories() const override { return 1; }
    void GetTextRange(RangeData& range) const override;
    void SelectTextRange(UIDRef story, RangeData range) override;
};
