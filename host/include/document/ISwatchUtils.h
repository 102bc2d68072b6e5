#pragma once
// The host's swatch utilities, on the utilities boss (UtilsBoss::QueryUtils(IID_ISWATCHUTILS)).
#include "database/IDataBase.h"
#include "object/IPMUnknown.h"
#include "types/PMString.h"
#include "types/UIDList.h"

class ISwatchList;

constexpr PMIID IID_ISWATCHUTILS{0x16108};

class ISwatchUtils : public IPMUnknown {
public:
    enum { kDefaultIID = 0x16108 };
    /// The name of swatch `uid` in `db`; the empty string when `db` is null or `uid` names no
    /// swatch there.
    virtual PMString GetSwatchName(IDataBase* db, UID uid) const = 0;
    /// The same name without a copy, for callers comparing many names (a sort): it stays valid
    /// until the database next changes.
    virtual const PMString& GetSwatchNameRef(IDataBase* db, UID uid) const = 0;
    /// The kind of `uid` (SwatchKind, SwatchIDs.h); -1 when it is no swatch.
    virtual int32 GetSwatchKind(IDataBase* db, UID uid) const = 0;
    /// The colour space and ink type `uid` paints with, as its IColorData and IInkType answer (a
    /// tint its base's, a mixed ink DeviceN and kMixedInk), without instantiating either: false,
    /// with both left as they were, for a swatch without colour data (None, a gradient) or no
    /// swatch.
    virtual bool16 GetColorSpaceAndInk(IDataBase* db, UID uid, int32& space, int32& inkType) const = 0;
    /// Whether `uid` is a spot colour, or a tint of one.
    virtual bool16 IsSpotColor(IDataBase* db, UID uid) const = 0;
    virtual bool16 IsTint(IDataBase* db, UID uid) const = 0;
    /// The tints based on `uid`, in colour-list order (an empty list on `db` when none).
    virtual UIDList GetTintsOf(IDataBase* db, UID uid) const = 0;
    /// Whether `uid` is used: another swatch rests on it (tint, gradient stop, mixed ink), or a
    /// graphic attribute, a placed graphic's colour list or the workspace's current swatch names
    /// it. With `listIsUse`, being a named swatch counts as a use as well.
    virtual bool16 IsUsed(IDataBase* db, UID uid, bool16 listIsUse) const = 0;
    /// Whether `uid` is one of the named swatches of its workspace.
    virtual bool16 IsInSwatchList(IDataBase* db, UID uid) const = 0;
    /// Whether `uid` is kept out of colour lists shown to a person: the None swatch.
    virtual bool16 IsExcluded(IDataBase* db, UID uid) const = 0;
    /// The standard swatches of `db`'s workspace; kInvalidUID when there are none.
    virtual UID GetNoneSwatchUID(IDataBase* db) const = 0;
    virtual UID GetBlackSwatchUID(IDataBase* db) const = 0;
    virtual UID GetPaperSwatchUID(IDataBase* db) const = 0;
    virtual UID GetRegistrationSwatchUID(IDataBase* db) const = 0;
    /// Makes `uid` (a colour of `list`'s colour list) a named swatch at the end of the panel
    /// order, in a command with undo. It keeps its name when it has one free, else it is named by
    /// its values ("C=0 M=100 Y=0 K=0"), with " 2", " 3", ... added while that name is taken.
    /// `added` answers the swatch's UID. An already named swatch answers true and changes
    /// nothing.
    virtual bool16 AddToSwatchList(ISwatchList* list, UID uid, UID& added) const = 0;
    /// The name a person reads for `uid`: its own name; for an unnamed colour, "Unnamed ", its
    /// space word ("RGB (", "CMYK (", "LAB (", none for another space), its components with two
    /// decimals joined by ", ", and ")": "Unnamed CMYK (0.00, 1.00, 1.00, 0.00)"; for an unnamed
    /// swatch without colour data (a gradient), "Unnamed gradient". Two unnamed colours can read
    /// alike: what must tell them apart (a dump) names them otherwise.
    virtual PMString GetShownName(IDataBase* db, UID uid) const = 0;
};
