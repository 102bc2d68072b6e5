#pragma once
#include "IPMUnknown.h"
#include "PMReal.h"
#include "RanvikID.h"

/// The six per-user nudge steps of the session workspace, in points: the amounts by which the
/// spacing actions, the panel's nudge buttons and the menu names change point size, leading,
/// indents and paragraph spacing. Saved with the host's defaults; each starts at 1.0. They change
/// only through the set-step commands; anyone may read them.
class IRanvikNudgePrefs : public IPMUnknown {
public:
    enum { kDefaultIID = kRanvikPrefix + 0x0A };
    // Each setter ignores a value equal to the stored one (within 1e-8); otherwise it marks the
    // workspace changed and stores the value as given, zero or negative alike.
    virtual PMReal GetFontSizeStep() const = 0;
    virtual void SetFontSizeStep(PMReal step) = 0;
    virtual PMReal GetLeadingStep() const = 0;
    virtual void SetLeadingStep(PMReal step) = 0;
    virtual PMReal GetLeftIndentStep() const = 0;
    virtual void SetLeftIndentStep(PMReal step) = 0;
    virtual PMReal GetSpaceBeforeStep() const = 0;
    virtual void SetSpaceBeforeStep(PMReal step) = 0;
    virtual PMReal GetRightIndentStep() const = 0;
    virtual void SetRightIndentStep(PMReal step) = 0;
    virtual PMReal GetSpaceAfterStep() const = 0;
    virtual void SetSpaceAfterStep(PMReal step) = 0;
};
