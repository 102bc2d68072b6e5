#pragma once
#include "INimbalError.h"

/// The errors of one document, story or page item as last gathered. Lists live in memory only,
/// for the session; nothing is saved with the document.
class INimbalErrorList : public IPMUnknown {
public:
    enum { kDefaultIID = 0x11B003 };
    /// Gathers the object's errors afresh and keeps them when they differ from the kept ones (in
    /// count, or position by position in kind, code, message or text range; targets are not
    /// compared). True exactly when the kept list was replaced.
    virtual bool16 Refresh() = 0;
    virtual int32 GetCount() const = 0;
    /// The n-th error with a reference added; null when `index` is negative or not below the
    /// count.
    virtual INimbalError* QueryNthError(int32 index) const = 0;
};
