#pragma once
// Table-style utilities (0x20301 on the utilities boss): making table and cell styles and
// reading their attributes. Each change is one command with undo; a style's settings and
// attributes change through the edit commands 0x20302 and 0x10461 (TableStyleIDs.h).
#include "object/IPMUnknown.h"
#include "swatch/AttributeBossList.h"
#include "types/PMString.h"
#include "types/UIDRef.h"

class ITableStyleUtils : public IPMUnknown {
public:
    enum { kDefaultIID = 0x20301 };
    /// Makes a table style named `name` in `workspace` holding `attributes` (null: none), based
    /// on `basedOn` (kInvalidUID: the root style "[No table style]"), in group `parent`
    /// (kInvalidUID: the root group). `made` (optional) gets its UID. Fails for an empty name or
    /// one in use, a based-on UID that is no table style of the workspace, or a group that is
    /// none of the table styles' tree.
    virtual ErrorCode CreateTableStyle(const AttributeBossList* attributes, IPMUnknown* workspace,
                                       const PMString& name, UID basedOn, UID parent,
                                       UID* made = nullptr) const = 0;
    /// The same for a cell style (kInvalidUID based-on: "[None]").
    virtual ErrorCode CreateCellStyle(const AttributeBossList* attributes, IPMUnknown* workspace,
                                      const PMString& name, UID basedOn, UID parent,
                                      UID* made = nullptr) const = 0;
    /// Replaces `out` by the style's own attributes (not what it inherits), in the order they
    /// were set. kFailure, `out` empty, when `style` is no table or cell style.
    virtual ErrorCode GetStyleAttributes(const UIDRef& style, AttributeBossList& out) const = 0;
    /// Replaces `out` by what the style holds with its based-on chain: each based-on style's own
    /// attributes from the root on, the style's own last. kFailure as above.
    virtual ErrorCode GetEffectiveStyleAttributes(const UIDRef& style, AttributeBossList& out) const = 0;
    /// Whether `style` is a table style, a cell style; false for anything else.
    virtual bool16 IsTableStyle(const UIDRef& style) const = 0;
    virtual bool16 IsCellStyle(const UIDRef& style) const = 0;
};
