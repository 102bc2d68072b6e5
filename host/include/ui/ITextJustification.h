#pragma once
// Where a text widget places its text across its frame (IID 0x64F on the host's static and info
// text widgets). Custom text views derived from those classes read it to pass on to
// StringUtils::PMDrawString and PMDrawStringRGB as their justification.
#include "object/IPMUnknown.h"
#include "types/PMTypes.h"
#include "ui/UIIDs.h"

class ITextJustification : public IPMUnknown {
public:
    enum { kDefaultIID = 0x64F };
    /// A justification code of the string utilities: 5 left (until set), 6 right, 7 centre.
    virtual int32 GetJustification() const = 0;
    /// Takes the code as given; the string utilities draw codes they do not know on the left.
    virtual void SetJustification(int32 code) = 0;
};
