#pragma once
#include "CPMUnknown.h"
#include "IFractionsSelectionSuite.h"

/// The abstract suite on the integrator suite boss: the two queries answer the only concrete
/// suite's answer (false or 0 with none or several); the other operations go to every concrete
/// suite, last to first.
class FractionsASB : public CPMUnknown<IFractionsSelectionSuite> {
public:
    explicit FractionsASB(IPMUnknown* boss) : CPMUnknown<IFractionsSelectionSuite>(boss) {}

    int16 IsTextSelection() const override;
    void GetStories(UIDList& stories) const override;
    int32 CountStories() const override;
    void GetTextRange(RangeData& range) const override;
    void SelectTextRange(UIDRef story, RangeData range) override;
};
