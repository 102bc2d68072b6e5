#pragma once
#include "types/IDs.h"

/// The root of every interface. An object's interfaces all live on one boss; a query for an
/// interface the boss does not carry answers null. Every reference obtained through
/// QueryInterface (or a host call documented as returning a new reference) must be released.
class IPMUnknown {
public:
    /// Answers the boss's implementation of `iid` with one more reference, or null.
    virtual IPMUnknown* QueryInterface(PMIID iid) const = 0;
    virtual void AddRef() const = 0;
    virtual void Release() const = 0;

protected:
    virtual ~IPMUnknown() = default;
};
