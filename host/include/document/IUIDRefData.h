#pragma once
// What a panel row stands for, as a reference: the host's swatch, layer and style rows carry it
// beside their UID data (IID_IUIDDATA) so either can be read.
#include "object/IPMUnknown.h"
#include "types/UIDRef.h"

constexpr PMIID IID_IUIDREFDATA{0x623};

class IUIDRefData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x623 };
    /// UIDRef::gNull until set.
    virtual const UIDRef& GetRef() const = 0;
    virtual void Set(const UIDRef& ref) = 0;
};
