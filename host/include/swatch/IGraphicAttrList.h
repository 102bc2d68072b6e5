#pragma once
// The graphic attributes of a page item as a list (0x6E03): count, n-th, and whether an attribute
// is present with an equal value.
#include "swatch/GraphicAttrTypes.h"

class IGraphicAttrList : public IPMUnknown {
public:
    enum { kDefaultIID = 0x6E03 };
    virtual int32 CountAttributes() const = 0;
    /// Attribute `index` as a new boss, as `iid` (adopt it); null out of range.
    virtual IPMUnknown* QueryNthAttribute(int32 index, PMIID iid) const = 0;
    /// Whether an attribute of `attribute`'s class (and effect code) is present; answers true
    /// only when it is and its value is equal (reals within 1e-8).
    virtual bool16 ContainsEqual(const IPMUnknown* attribute, bool16& present) const = 0;
};
