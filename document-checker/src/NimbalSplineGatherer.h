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
    void CheckUnnamedColors();
    void CheckEmptyTextFrame();
    void CheckPartialTextFrame();
    void CheckOnPasteboard();
    void CheckDuplicated();
    void CheckHidden();
    void CheckNarrowStroke(const NimbalOptionValues& options);
    void CheckNonPrinting();
    bool IsTextFrame() const;
    void AddError(ClassID kind, int32 code, const char* key);

    NimbalErrorVector errors_;
};
