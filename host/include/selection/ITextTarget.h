#pragma once
// On the text suite boss (0x27E): the story and range of a text selection.
#include "object/IPMUnknown.h"
#include "text/ITextModel.h"
#include "types/RangeData.h"
#include "types/UIDRef.h"

class ITextTarget : public IPMUnknown {
public:
    enum { kDefaultIID = 0x27E };
    /// The selected story (its text model's boss); the null reference when the text selection
    /// went away.
    virtual UIDRef GetTextModel() const = 0;
    /// The selected range; an empty range is the caret.
    virtual RangeData GetRange() const = 0;
    /// Whether the target holds a text selection, a caret included.
    virtual bool16 HasTextSelection() const = 0;
    /// The selected story's text model (adopt it); null without a text selection.
    virtual ITextModel* QueryTextModel() const = 0;
};
