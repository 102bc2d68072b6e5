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
    /// The options record callers pass. `flags[1]` set: each item is followed by what it holds at
    /// any depth (the members of a group, the groups and frames pasted into a frame, each followed
    /// by what it holds in turn); clear: top-level items only. An image or placed graphic inside a
    /// frame is never listed on its own: it is reached through its frame.
    /// The other flags and values are kept as given; `restrictTo` (when not empty) limits the walk
    /// to those top-level items (and the members of those groups).
    struct Options {
        int16 flags[5] = {1, 1, 0, 1, 1};
        int32 values[3] = {0, 1, 0};
        UID start;
        UIDList restrictTo;
    };
    /// Starts a walk over `db` (null: the front document): the top-level items of each spread's
    /// content spread layers, bottom layer first, each layer in stacking order, with what they
    /// hold as `flags[1]` asks. Answers kDone
    /// when there is no document, else kItem.
    virtual int32 Start(IDataBase* db, const Options& options) = 0;
    /// Moves on: kItem with GetItem set to the next item, kNewSpread once before the first item
    /// of each spread after the first (GetItem then answers null), kDone at the end.
    virtual int32 Next() = 0;
    virtual UIDRef GetItem() const = 0;
    /// Whether a walk asking for what items hold lists `item` on its own: a top-level item, a
    /// member of a group, a group or frame inside a frame. False for an image or placed graphic
    /// inside a frame (and anything that is no page item), which a caller looking into an item
    /// reaches through it.
    virtual bool16 IsListed(const UIDRef& item) const = 0;
};
