#pragma once
#include "IPMUnknown.h"
#include "NimbalOptionValues.h"

class INimbalOptions;

/// The values the set-options command stores (on the command's boss; not persistent).
class INimbalOptionsData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x11B005 };
    virtual void SetOptions(const NimbalOptionValues& values) = 0;
    virtual const NimbalOptionValues& GetOptions() const = 0;
    /// Hands the stored values to `options`; nothing when it is null.
    virtual void CopyTo(INimbalOptions* options) const = 0;
};
