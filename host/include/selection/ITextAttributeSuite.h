#pragma once
// The host's text attribute suite (0x28E): carried while text (a range or the caret) is
// selected, so that actions naming it as their selectability are enabled only then.
#include "object/IPMUnknown.h"

class ITextAttributeSuite : public IPMUnknown {
public:
    enum { kDefaultIID = 0x28E };
    /// Whether the selection's text can take attributes now: a range or the caret is selected.
    virtual bool16 CanApplyAttributes() const = 0;
};
