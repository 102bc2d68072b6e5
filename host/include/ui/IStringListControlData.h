#pragma once
// The entries of a drop-down or combo box (IID_ISTRINGLISTCONTROLDATA) or of a list box
// (IID_ILISTBOXSTRINGLISTDATA). An entry "-" is a separator that cannot be selected.
#include "object/IPMUnknown.h"
#include "types/PMString.h"
#include "types/PMTypes.h"
#include "ui/UIIDs.h"

class IStringListControlData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x637 };
    /// Index meaning "at the end" for AddString.
    static constexpr int32 kEnd = -2;

    /// Inserts `text` before `index` (kEnd or any index past the end: appends). Translatable
    /// texts are translated. Changing entries sends no message (only a redraw when asked): the
    /// selection messages come from the controllers.
    virtual void AddString(const PMString& text, int32 index = kEnd, bool16 invalidate = kTrue,
                           bool16 notify = kTrue) = 0;
    /// Replaces the entry at `index`; nothing when out of range.
    virtual void SetString(int32 index, const PMString& text, bool16 invalidate = kTrue,
                           bool16 notify = kTrue) = 0;
    virtual void RemoveString(int32 index, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    /// Removes every entry (and with it the selection).
    virtual void Clear(bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    virtual int32 Length() const = 0;
    /// The entry at `index`; the empty string out of range.
    virtual PMString GetString(int32 index) const = 0;
    /// Index of the first entry equal to `text` (translated compare), -1 when none.
    virtual int32 GetIndex(const PMString& text) const = 0;
};
