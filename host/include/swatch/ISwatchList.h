#pragma once
// The swatches of a workspace (0x1F02), on the session workspace and on every document's
// workspace. Two views: the named swatches in panel order, and the colour list of every swatch
// the workspace holds, named or not (unnamed colours are only there). The swatches themselves
// are objects of the workspace's database.
#include "object/IPMUnknown.h"
#include "types/PMString.h"
#include "types/PMTypes.h"
#include "swatch/SwatchIDs.h"
#include "types/UIDRef.h"

class ISwatchList : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1F02 };
    enum StandardSwatch : int32 { kNoneSwatch = 0, kBlackSwatch, kPaperSwatch, kRegistrationSwatch };

    /// Named swatches, in panel order.
    virtual int32 CountSwatches() const = 0;
    /// Named swatch `index` (from 0); kInvalidUID out of range.
    virtual UID GetNthSwatch(int32 index) const = 0;
    /// The position of `uid` among the named swatches; -1 when it is not one.
    virtual int32 IndexOfSwatch(UID uid) const = 0;
    /// The named swatch called `name` (names are exact, case included); UIDRef::gNull when none.
    virtual UIDRef FindSwatch(const PMString& name) const = 0;

    /// Every swatch of the workspace, named or not, in the order they were made.
    virtual int32 CountColors() const = 0;
    virtual UID GetNthColor(int32 index) const = 0;
    virtual bool16 HasColor(UID uid) const = 0;

    /// One of the four swatches every workspace has; kInvalidUID before they were made.
    virtual UID GetStandardSwatch(StandardSwatch which) const = 0;

    // Changes, for commands only (recorded for undo).
    /// Adds `uid` to the colour list and, when `named`, to the named swatches at `position`
    /// (-1: the end). A swatch already listed is moved to the position.
    virtual void AddSwatch(UID uid, bool16 named, int32 position = -1) = 0;
    /// Takes `uid` out of both lists.
    virtual void RemoveSwatch(UID uid) = 0;
    virtual void SetStandardSwatch(StandardSwatch which, UID uid) = 0;
    /// Tells the list that a swatch's name changed, so that FindSwatch answers the new one.
    virtual void NameChanged() = 0;
};
