#pragma once
// The document's spreads (0x501) and master spreads (0x1401), in document order. Both lists are
// persistent and change only inside commands (or while a document is built from a file).
#include "object/IPMUnknown.h"
#include "layout/LayoutIDs.h"
#include "types/PMTypes.h"

class ISpreadList : public IPMUnknown {
public:
    enum { kDefaultIID = 0x501 };
    virtual int32 GetSpreadCount() const = 0;
    /// kInvalidUID outside 0 .. count-1.
    virtual UID GetNthSpreadUID(int32 n) const = 0;
    /// -1 when `spread` is not in the list.
    virtual int32 GetSpreadIndex(UID spread) const = 0;
    /// Inserts at `at` (clamped to 0 .. count).
    virtual void InsertSpread(UID spread, int32 at) = 0;
    virtual void RemoveSpread(UID spread) = 0;
};

/// The same list for master spreads, under its own interface ID.
class IMasterSpreadList : public ISpreadList {
public:
    enum { kDefaultIID = 0x1401 };
};
