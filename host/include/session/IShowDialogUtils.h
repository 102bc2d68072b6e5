#pragma once
// Whether a dialog that a person may silence is still offered: an integer per key, on the
// utilities boss (UtilsBoss::QueryUtils(IID_ISHOWDIALOGUTILS)). The values live on the session
// workspace, so they are saved with the defaults file and outlast the run.
#include "object/IPMUnknown.h"
#include "types/PMTypes.h"

constexpr PMIID IID_ISHOWDIALOGUTILS{0x16427};

class IShowDialogUtils : public IPMUnknown {
public:
    enum { kDefaultIID = 0x16427 };
    /// What callers read as "offer it": the value of a key nothing was stored under.
    static constexpr int32 kShowDialog = 1;

    /// The value kept under `key`; kShowDialog when nothing was stored under it, or when there is
    /// no session workspace to keep values.
    virtual int32 GetShowDialog(int32 key) const = 0;
    /// Keeps `value` under `key`; without a session workspace nothing is kept.
    virtual void SetShowDialog(int32 key, int32 value) = 0;
};
