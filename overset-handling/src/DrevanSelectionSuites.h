#pragma once
// The three implementations of the selection suite: the abstract one on the integrator suite
// boss, which asks every concrete suite of the selection (the last first), and the concrete ones
// of page-item and text selections, which reuse the fractions layout suite's and the spacing
// text suite's story collectors.
#include "CPMUnknown.h"
#include "FractionsSelectedTextFrames.h"
#include "IDrevanSelectionSuite.h"
#include "RanvikTextStories.h"

class DrevanASB : public CPMUnknown<IDrevanSelectionSuite> {
public:
    explicit DrevanASB(IPMUnknown* boss) : CPMUnknown<IDrevanSelectionSuite>(boss) {}
    void CollectStories(UIDList& stories) override;
};

class DrevanLayoutCSB : public CPMUnknown<IDrevanSelectionSuite> {
public:
    explicit DrevanLayoutCSB(IPMUnknown* boss) : CPMUnknown<IDrevanSelectionSuite>(boss) {}
    void CollectStories(UIDList& stories) override {
        FractionsSelectedTextFrames::CollectSelectedTextFrames(this, stories);
    }
};

class DrevanTextCSB : public CPMUnknown<IDrevanSelectionSuite> {
public:
    explicit DrevanTextCSB(IPMUnknown* boss) : CPMUnknown<IDrevanSelectionSuite>(boss) {}
    void CollectStories(UIDList& stories) override { RanvikTextStories::GetStories(this, stories); }
};
