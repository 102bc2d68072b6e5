#pragma once
// What the concrete suites of text and table selections have alike: neither gives target items
// nor converts inline frames.
#include "CPMUnknown.h"
#include "IKestrinToolsSelectionSuite.h"

class KestrinToolsCSB : public CPMUnknown<IKestrinToolsSelectionSuite> {
public:
    explicit KestrinToolsCSB(IPMUnknown* boss) : CPMUnknown<IKestrinToolsSelectionSuite>(boss) {}

    bool16 CanGetTargetItems() const override { return kFalse; }
    void GetTargetItems(UIDList&) const override {}
    void ConvertInlineToAnchored() override {}
};
