#pragma once
// What the fractions plug-in asks of the selection: which stories and which text range are
// selected, and a range selected again after a command changed the text.
#include "FractionsID.h"
#include "IPMUnknown.h"
#include "RangeData.h"
#include "UIDList.h"
#include "UIDRef.h"

class IFractionsSelectionSuite : public IPMUnknown {
public:
    enum { kDefaultIID = kFractionsPrefix + 0x0A };

    /// Non-zero when the selection is text (a caret counts).
    virtual int16 IsTextSelection() const = 0;
    /// Fills `stories` (keeping what it held) with the selection's stories; a story shown by
    /// several selected frames comes once per frame.
    virtual void GetStories(UIDList& stories) const = 0;
    /// The number of distinct stories of the selection.
    virtual int32 CountStories() const = 0;
    /// The selected text range (0-0 for page items).
    virtual void GetTextRange(RangeData& range) const = 0;
    /// Makes `range` of `story` the text selection.
    virtual void SelectTextRange(UIDRef story, RangeData range) = 0;
};
