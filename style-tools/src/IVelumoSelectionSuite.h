#pragma once
// The story and text range of the selection, for the override tools.
#include "IPMUnknown.h"
#include "RangeData.h"
#include "UIDRef.h"
#include "VelumoID.h"

class IVelumoSelectionSuite : public IPMUnknown {
public:
    enum { kDefaultIID = kVelumoPrefix + 0x00 };

    /// Text is selected, a caret included.
    virtual bool16 HasTextSelection() const = 0;
    /// The selected story; 0 on success, else an error code (outputs left alone then).
    virtual int32 GetStory(UIDRef& story) const = 0;
    /// A non-empty text range is selected.
    virtual bool16 HasTextRange() const = 0;
    virtual int32 GetStoryAndRange(UIDRef& story, RangeData& range) const = 0;
};
