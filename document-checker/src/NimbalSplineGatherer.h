#pragma once
#include "CPMUnknown.h"
#include "INimbalGatherer.h"
#include "NimbalOptionValues.h"

/// The eight checks of a spline page item (frames, rectangles, text frames): unnamed colours,
/// empty and partly placed text frames, items on the pasteboard, duplicated, hidden, too thin a
/// stroke, not printing.
class NimbalSplineGatherer : public CPMUnknown<INimbalGatherer> {
public:
    explicit NimbalSplineGatherer(IPMUnknown* boss) : CPMUnknown<INimbalGatherer>(boss) {}

    NimbalErrorVector Gather() override;

private:
    struct Facts;
    void CheckUnnamedColors(Facts& facts);
    void CheckEmptyTextFrame(Facts& facts);
    void CheckPartialTextFrame(Facts& facts);
    void CheckOnPasteboard(Facts& facts);
    /// Duplicated and hidden items: both compare the item with the items in front of it.
    void CheckSiblings(Facts& facts, bool duplicates, bool hidden);
    void CheckNarrowStroke(Facts& facts, const NimbalOptionValues& options);
    void CheckNonPrinting(Facts& facts);
    void AddError(Facts& facts, ClassID kind, int32 code, const char* key);

    NimbalErrorVector errors_;
};
