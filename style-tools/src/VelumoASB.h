#pragma once
#include "CPMUnknown.h"
#include "IVelumoSelectionSuite.h"

/// The abstract suite on the selection manager: a query is true when any concrete suite says so,
/// and the getters run the concrete suites in one command sequence until the first failure.
class VelumoASB : public CPMUnknown<IVelumoSelectionSuite> {
public:
    explicit VelumoASB(IPMUnknown* boss) : CPMUnknown<IVelumoSelectionSuite>(boss) {}

    bool16 HasTextSelection() const override;
    int32 GetStory(UIDRef& story) const override;
    bool16 HasTextRange() const override;
    int32 GetStoryAndRange(UIDRef& story, RangeData& range) const override;
};
