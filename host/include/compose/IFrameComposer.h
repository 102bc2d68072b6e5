#pragma once
// A story's composer (interface 0x241 on the story).
#include "compose/ComposeIDs.h"
#include "object/IPMUnknown.h"
#include "types/PMTypes.h"

class IFrameComposer : public IPMUnknown {
public:
    enum { kDefaultIID = 0x241 };

    /// Composes the story's damaged frames and answers how many frames were laid out again. Each
    /// recomposed frame's column object notifies change 0x22A under protocol 0x23A (and the
    /// document's subject passes it on to its observers with that column object as subject).
    virtual int32 RecomposeThruLastFrame() = 0;
};
