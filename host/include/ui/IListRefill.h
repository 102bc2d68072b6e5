#pragma once
// A list box's refill switch (IID_ILISTREFILL): code that empties and refills a list turns it
// on first and off after, so the list is redrawn once for the whole refill instead of once per
// entry. Entries and messages are unaffected.
#include "object/IPMUnknown.h"
#include "types/PMTypes.h"
#include "ui/UIIDs.h"

class IListRefill : public IPMUnknown {
public:
    enum { kDefaultIID = 0x608 };
    /// On (kTrue) holds back the list's redraws; turning it off again asks for one redraw.
    virtual void Set(bool16 refilling) = 0;
    virtual bool16 IsRefilling() const = 0;
};
