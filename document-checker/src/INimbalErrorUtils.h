#pragma once
#include "INimbalError.h"
#include "UIDRef.h"

/// Makes error objects (on the utilities boss).
class INimbalErrorUtils : public IPMUnknown {
public:
    enum { kDefaultIID = 0x11B064 };
    /// A new error of class `kind` (a text error kind) on `story` over `length` characters from
    /// `start`; the caller owns the reference. Null when the kind carries no target or range.
    virtual INimbalError* CreateTextError(ClassID kind, int32 code, const PMString& message,
                                          const UIDRef& story, int32 start, int32 length) const = 0;
    /// A new error of class `kind` on `target`; the caller owns the reference. Null when the kind
    /// carries no target. A page error's page is set by the caller afterwards.
    virtual INimbalError* CreateError(ClassID kind, int32 code, const PMString& message,
                                      const UIDRef& target) const = 0;
    /// As above, with a translated message that the error shares with others as it stands (a
    /// check that reports one message many times over keeps it once).
    virtual INimbalError* CreateTextError(ClassID kind, int32 code, std::shared_ptr<const PMString> message,
                                          const UIDRef& story, int32 start, int32 length) const = 0;
    virtual INimbalError* CreateError(ClassID kind, int32 code, std::shared_ptr<const PMString> message,
                                      const UIDRef& target) const = 0;
};
