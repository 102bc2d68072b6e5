#pragma once
#include "CPMUnknown.h"
#include "IFractionsSelectionSuite.h"

/// The suite of selected page items: the stories of the selected text frames; no text range.
class FractionsLayoutCSB : public CPMUnknown<IFractionsSelectionSuite> {
public:
    explicit FractionsLayoutCSB(IPMUnknown* boss) : CPMUnknown<IFractionsSelectionSuite>(boss) {}

    int16 IsTextSelection() const override { return 0; }
    void GetStories(UIDList& stories) const override { CollectSelectedTextFrames(this, stories); }
    int32 CountStories() const override;
    void GetTextRange(RangeData& range) const override { range = RangeData(0, 0); }
    void SelectTextRange(UIDRef, RangeData) override {}

    /// Appends to `stories` the story of each selected text frame, in selection order (a story
    /// once per selected frame); other items are skipped. The walk stops at an item without a
    /// frame kind, or a text frame whose story cannot be had. `suite` is a layout suite's boss
    /// part (its layout target is asked). Also the overset plug-in's frame collector.
    static void CollectSelectedTextFrames(const IPMUnknown* suite, UIDList& stories);
};
