#pragma once
// The number in a number field or combo box, read and written through the widget's text.
// Setting with `notify` sends kEditBoxChangedMessage under IID_ITEXTCONTROLDATA.
#include "object/IPMUnknown.h"
#include "types/PMReal.h"
#include "types/PMTypes.h"
#include "ui/UIIDs.h"

class ITextValue : public IPMUnknown {
public:
    enum { kDefaultIID = 0x639 };
    /// Shows `value` (clamped to the field's range), without trailing zeros.
    virtual void SetTextFromValue(const PMReal& value, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    /// The field's number. `notANumber` (optional) is set when the text does not read as a plain
    /// number (the answer is then 0); `outOfRange` when it lies outside the range.
    virtual PMReal GetTextAsValue(bool16* notANumber = nullptr, bool16* outOfRange = nullptr) const = 0;
    virtual void SetRange(const PMReal& minimum, const PMReal& maximum) = 0;
    virtual PMReal GetMinimum() const = 0;
    virtual PMReal GetMaximum() const = 0;
};
