#pragma once
// An object style: one object of the document's database per style.
#include "object/IPMUnknown.h"
#include "types/PMString.h"

constexpr PMIID IID_IOBJECTSTYLEINFO{0x1B904};

class IObjectStyleInfo : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1B904 };
    /// The style's name as stored; empty until set.
    virtual const PMString& GetName() const = 0;
    virtual void SetName(const PMString& name) = 0;
};
