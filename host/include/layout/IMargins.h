#pragma once
// A page's margins and columns (0x513), and its master (0x1407).
#include "object/IPMUnknown.h"
#include "layout/LayoutIDs.h"
#include "types/PMReal.h"
#include "types/PMTypes.h"

struct PageMargins {
    PMReal left = 36, top = 36, right = 36, bottom = 36;
    int32 columns = 1;
    PMReal gutter = 12;
};

class IMargins : public IPMUnknown {
public:
    enum { kDefaultIID = 0x513 };
    /// The four margins; `option` is kept for callers that pass it (1).
    virtual void GetMargins(PMReal* left, PMReal* top, PMReal* right, PMReal* bottom,
                            int32 option = 1) const = 0;
    virtual PageMargins Get() const = 0;
    virtual void Set(const PageMargins& margins) = 0;
};

class IMasterPage : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1407 };
    /// kInvalidUID when the page has no master.
    virtual UID GetMasterSpreadUID() const = 0;
    virtual void SetMasterSpreadUID(UID masterSpread) = 0;
};
