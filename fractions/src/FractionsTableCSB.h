#pragma once
#include "CPMUnknown.h"
#include "IFractionsSelectionSuite.h"

/// The suite of table selections: the selected cells are text, each cell's text a story of its
/// own. The range runs over the whole of each cell's text.
class FractionsTableCSB : public CPMUnknown<IFractionsSelectionSuite> {
public:
    explicit FractionsTableCSB(IPMUnknown* boss) : CPMUnknown<IFractionsSelectionSuite>(boss) {}

    int16 IsTextSelection() const override { return 5; }
    void GetStories(UIDList& stories) const override;
    int32 CountStories() const override;
    /// From 0 to the end of the longest selected cell's story, so that a run over the selection
    /// takes each cell's text whole.
    void GetTextRange(RangeData& range) const override;
    /// Cells stay selected as they are.
    void SelectTextRange(UIDRef, RangeData) override {}
};
