#pragma once
// The host's table-style (0x20300) and cell-style (0x20200) suites: the table suite (0xB616)
// carries them, so the selection manager answers them while a table or cells are selected
// (docs/table-styles.md).
#include "object/IPMUnknown.h"
#include "types/UIDRef.h"

class ITableStyleSuite : public IPMUnknown {
public:
    enum { kDefaultIID = 0x20300 };
    /// The selected table takes table style `style` (a style of the table's document), one
    /// command; with `clearOverrides` the table's own attributes go. `flags` is not used.
    /// kFailure, nothing changed, for a style of another kind or document.
    virtual ErrorCode ApplyTableStyle(const UIDRef& style, int32 clearOverrides, int32 flags) = 0;
};

class ICellStyleSuite : public IPMUnknown {
public:
    enum { kDefaultIID = 0x20200 };
    /// Every selected cell takes cell style `style`, one command; with `clearOverrides` their
    /// overrides go. kFailure as above.
    virtual ErrorCode ApplyCellStyle(const UIDRef& style, int32 clearOverrides) = 0;
};
