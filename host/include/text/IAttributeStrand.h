#pragma once
// The strands of a story: the character strand (class 0x235) and paragraph strand (0x236) keep
// styles and local overrides as runs; the owned-item strand (0x215) the page items anchored in
// the text. Runs are run-length: a query at a position answers the run from there to its end.
#include "object/IPMUnknown.h"
#include "swatch/AttributeBossList.h"
#include "text/TextIDs.h"
#include "types/UIDList.h"

/// Runs of a strand (0x208, on all three).
class IStrand : public IPMUnknown {
public:
    enum { kDefaultIID = 0x208 };
    /// The number of units from `position` to the end of the run holding it (on the paragraph
    /// strand: to its paragraph's end, the return counted); `runStart` (optional) gets the
    /// run's first position. 0 at or past the story's end or before 0.
    virtual int32 GetRunLength(TextIndex position, TextIndex* runStart = nullptr) const = 0;
    /// The number of runs (on the owned-item strand: of items).
    virtual int32 CountRuns() const = 0;
    /// The page items anchored in [start, start + length), in text order (owned-item strand
    /// only; the others add nothing). `positions` (optional) gets each item's position.
    virtual void GetOwnedItems(TextIndex start, int32 length, UIDList& items,
                               K2Vector<TextIndex>* positions = nullptr) const = 0;
};

/// Styles and local overrides of the character and paragraph strands (0x20A).
class IAttributeStrand : public IPMUnknown {
public:
    enum { kDefaultIID = 0x20A };
    /// The local overrides of the run at `position` (read only, possibly empty) and the length
    /// from `position` to the run's end. Null only at or past the story's end or before 0. The
    /// list stays good until the strand changes.
    virtual const AttributeBossList* GetLocalOverrides(TextIndex position, int32* length = nullptr) const = 0;
    /// The style of the run at `position` (character style or paragraph style) and the length from
    /// `position` to the end of the run of that style; kInvalidUID at or past the end.
    virtual UID GetStyleUID(TextIndex position, int32* length = nullptr) const = 0;
};
