#pragma once
// The selection of a drop-down list or combo box. Selecting notifies kPopupChangeStateMessage
// under IID_ISTRINGLISTCONTROLDATA (the drop-down's protocol).
#include "object/IPMUnknown.h"
#include "types/PMTypes.h"
#include "ui/UIIDs.h"

class IDropDownListController : public IPMUnknown {
public:
    enum { kDefaultIID = 0x636 };
    static constexpr int32 kNoSelection = -1;

    /// Selects entry `index`; kNoSelection clears the selection. A separator ("-"), a disabled
    /// entry or an index out of range leaves the selection as it was.
    virtual void Select(int32 index, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    virtual void Deselect(bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    /// The selected index, kNoSelection when none.
    virtual int32 GetSelected() const = 0;
    virtual void EnableItem(int32 index, bool16 enable = kTrue) = 0;
    virtual void DisableItem(int32 index) = 0;
    /// False for separators and disabled entries; false out of range.
    virtual bool16 IsItemEnabled(int32 index) const = 0;
};
