#pragma once
// On the layout suite boss (0x17F): the page items a layout selection holds.
#include "object/IPMUnknown.h"
#include "types/UIDList.h"

class ILayoutTarget : public IPMUnknown {
public:
    enum { kDefaultIID = 0x17F };
    /// Item filters.
    enum { kNoFilter = 0, kStandardFilter = 1 };
    /// The selected items in selection order. kStandardFilter (the usual one) leaves out items
    /// that no longer exist; this host keeps no other kind of item a filter would remove.
    virtual UIDList GetUIDList(int32 filter = kStandardFilter) const = 0;
};
