#pragma once
// An object style's name and based-on style (0x1B904), on object styles and on the working
// object 0x1B916.
//
// The based-on operations have bodies answering "none" only so that the content stand-ins of the
// host panels, which keep a name alone, still build; object styles answer them.
#include "object/IPMUnknown.h"
#include "types/PMString.h"
#include "types/PMTypes.h"

constexpr PMIID IID_IOBJECTSTYLEINFO{0x1B904};

class IObjectStyleInfo : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1B904 };
    /// The style's name as stored; empty until set.
    virtual const PMString& GetName() const = 0;
    virtual void SetName(const PMString& name) = 0;
    /// The style this one is based on; kInvalidUID for the root style ([None]).
    virtual UID GetBasedOn() const { return kInvalidUID; }
    /// Commands only: a based-on chain never cycles (the host's commands refuse one).
    virtual void SetBasedOn(UID) {}
};
