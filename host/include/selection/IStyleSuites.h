#pragma once
// The host's table-style (0x20300) and cell-style (0x20200) suites. They serve table
// selections, which this host does not have yet: no concrete suite carries them, so the
// selection manager never answers them.
#include "object/IPMUnknown.h"
#include "types/UIDRef.h"

class ITableStyleSuite : public IPMUnknown {
public:
    enum { kDefaultIID = 0x20300 };
    virtual ErrorCode ApplyTableStyle(const UIDRef& style, int32 clearOverrides, int32 flags) = 0;
};

class ICellStyleSuite : public IPMUnknown {
public:
    enum { kDefaultIID = 0x20200 };
    virtual ErrorCode ApplyCellStyle(const UIDRef& style, int32 clearOverrides) = 0;
};
