#pragma once
// Two integers a plug-in passes to a dialog it opened (IID 0x112 on the host's dialog boss,
// 0x63E, and the dialog classes derived from it). What they ask of the dialog's window is the
// platform's business: the stand-in records them and changes nothing, so a test can read them.
#include "object/IPMUnknown.h"
#include "types/PMTypes.h"
#include "ui/UIIDs.h"

class IDialogHints : public IPMUnknown {
public:
    enum { kDefaultIID = 0x112 };
    /// Records the two values; a later call replaces them.
    virtual void Set(int32 first, int32 second) = 0;
    /// Whether Set was called since the dialog was made.
    virtual bool16 IsSet() const = 0;
    /// The values last set, 0 and 0 before any.
    virtual int32 GetFirst() const = 0;
    virtual int32 GetSecond() const = 0;
};
