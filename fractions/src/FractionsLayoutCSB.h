#pragma once
#include "CPMUnknown.h"
#include "FractionsSelectedTextFrames.h"
#include "IFractionsSelectionSuite.h"

/// The suite of selected page items: the stories of the selected text frames; no text range.
class FractionsLayoutCSB : public CPMUnknown<IFractionsSelectionSuite> {
public:
    explicit FractionsLayoutCSB(IPMUnknown* boss) : CPMUnknown<IFractionsSelectionSuite>(boss) {}

    int16 IsTextSelection() const override { return 0; }
    void GetStories(UIDList& stories) const override {
        FractionsSelectedTextFrames::CollectSelectedTextFrames(this, stories);
    }
    int32 CountStories() const override;
    void GetTextRange(RangeData& range) const override { range = RangeData(0, 0); }
    void SelectTextRange(UIDRef, RangeData) override {}
};
