#pragma once
// What a nudge button does to its field when pressed. The host's handler adds or subtracts the
// field's nudge amount (INudgeData: small, or large for a large-step press) to the field's value
// (ITextValue, clamped to its range) with redraw and notification. Plug-ins replace it on their
// own nudge-button bosses to nudge by their own steps.
#include "object/IPMUnknown.h"
#include "types/PMTypes.h"
#include "ui/UIIDs.h"

class IControlView;

class INudgeHandler : public IPMUnknown {
public:
    enum { kDefaultIID = 0x7A85 };
    /// The field the button nudges, with one reference: the widget its view resource names in
    /// the property `field` (found from the button's parent), else the nearest earlier sibling
    /// carrying a text value. Null when there is none.
    virtual IControlView* QueryTargetView() const = 0;
    /// Whether the press being handled goes up (the button's INudgeButtonData).
    virtual bool16 IsUpDirection() const = 0;
    /// Whether the press being handled asks for the large step.
    virtual bool16 IsLargeStep() const = 0;
    /// Nudges the target field; nothing when it has none or its text is not a number.
    virtual void Nudge() = 0;
};
