#pragma once
// A page item's label (0x7703): a text the person or a plug-in attaches to it.
#include "object/IPMUnknown.h"
#include "layout/LayoutIDs.h"
#include "types/PMString.h"

class IPageItemLabel : public IPMUnknown {
public:
    enum { kDefaultIID = 0x7703 };
    virtual const PMString& GetLabel() const = 0;
    virtual void SetLabel(const PMString& label) = 0;
};
