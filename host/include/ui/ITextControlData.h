#pragma once
// The text a widget shows or the user edits (labels, edit boxes, buttons, dialog titles).
// A change notifies kTextChangeStateMessage under IID_ITEXTCONTROLDATA when asked to.
#include "object/IPMUnknown.h"
#include "types/PMString.h"
#include "types/PMTypes.h"
#include "ui/UIIDs.h"

class ITextControlData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x603 };

    /// Sets the text. A translatable text is translated first; `invalidate` redraws,
    /// `notify` tells the widget's observers, `fullUpdate` is accepted for callers that pass it.
    virtual void SetString(const PMString& text, bool16 invalidate = kTrue, bool16 notify = kTrue,
                           bool16 fullUpdate = kFalse) = 0;
    virtual PMString GetString() const = 0;
};
