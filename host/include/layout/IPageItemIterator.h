#pragma once
// The page-item iterator (0x8420) on the provider of service 0x8402: walks the page items of a
// document spread by spread, telling where a new spread begins.
#include "database/IDataBase.h"
#include "object/IPMUnknown.h"
#include "layout/LayoutIDs.h"
#include "types/UIDList.h"

constexpr ServiceID kPageItemIteratorService{0x8402};
constexpr PMIID IID_IPAGEITEMITERATOR{0x8420};

class IPageItemIterator : public IPMUnknown {
public:
    enum { kDefaultIID = 0x8420 };
    /// What Next answers.
    enum Status : int32 { kItem = 0, kDone = 1, kNewSpread = 4 };
    /// The options record callers pass. `flags[1]` set: each group is followed by its members,
    /// each member by its own members when it is a group (any depth); clear: top-level items only.
    /// The other flags and values are kept as given; `restrictTo` (when not empty) limits the walk
    /// to those top-level items (and the members of those groups).
    struct Options {
        int16 flags[5] = {1, 1, 0, 1, 1};
        int32 values[3] = {0, 1, 0};
        UID start;
        UIDList restrictTo;
    };
    /// Starts a walk over `db` (null: the front document): the top-level items of each spread's
    /// content spread layers, bottom layer first, each layer in stacking order, with the members
    /// of groups as `flags[1]` asks. Answers kDone
    /// when there is no document, else kItem.
    virtual int32 Start(IDataBase* db, const Options& options) = 0;
    /// Moves on: kItem with GetItem set to the next item, kNewSpread once before the first item
    /// of each spread after the first (GetItem then answers null), kDone at the end.
    virtual int32 Next() = 0;
    virtual UIDRef GetItem() const = 0;
};
