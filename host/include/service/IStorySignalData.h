#pragma once
// The data of a story signal (0x221), on the signal manager's boss.
#include "object/IPMUnknown.h"
#include "types/UIDRef.h"

constexpr PMIID IID_ISTORYSIGNALDATA{0x221};

class IStorySignalData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x221 };

    /// The story the signal is about.
    virtual UIDRef GetStory() const = 0;
};
