#pragma once
#include "IPMUnknown.h"
#include "PMTypes.h"

/// The nine finder options, all true by default. The session workspace holds the user's copy
/// (saved with the host's defaults); the set-options command carries the values to store under
/// IID_ISORLINSETPREFSDATA.
class ISorlinPrefs : public IPMUnknown {
public:
    enum { kDefaultIID = 0x11B101 };
    /// The workspace's copy marks the workspace changed first.
    virtual void SetOptions(bool16 redefineStyle, bool16 replaceInTints, bool16 replaceInGradients,
                            bool16 replaceInStroke, bool16 replaceInFill, bool16 replaceInGap,
                            bool16 replaceInText, bool16 replaceInTables, bool16 replaceInEffects) = 0;
    virtual bool16 GetRedefineStyle() const = 0;
    virtual bool16 GetReplaceInTints() const = 0;
    virtual bool16 GetReplaceInGradients() const = 0;
    virtual bool16 GetReplaceInStroke() const = 0;
    virtual bool16 GetReplaceInFill() const = 0;
    virtual bool16 GetReplaceInGap() const = 0;
    virtual bool16 GetReplaceInText() const = 0;
    virtual bool16 GetReplaceInTables() const = 0;
    virtual bool16 GetReplaceInEffects() const = 0;
};
