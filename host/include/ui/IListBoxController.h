#pragma once
// The selection of a list box. Selecting notifies kListSelectionChangedMessage under
// IID_ILISTBOXSTRINGLISTDATA (and kListSelectionChangedByUserMessage when a person clicked).
#include <vector>

#include "object/IPMUnknown.h"
#include "types/PMTypes.h"
#include "ui/UIIDs.h"

class IListBoxController : public IPMUnknown {
public:
    enum { kDefaultIID = 0x630 };
    /// The first selected index, -1 when none.
    virtual int32 GetSelected() const = 0;
    virtual void GetSelected(std::vector<int32>& indexes) const = 0;
    /// Selects `index` (adding to the selection only when the list allows several).
    virtual void Select(int32 index, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    virtual void Deselect(int32 index, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    virtual void DeselectAll(bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    virtual bool16 IsSelected(int32 index) const = 0;
    virtual void SetMultipleSelection(bool16 multiple) = 0;
};
