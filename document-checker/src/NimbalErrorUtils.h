#pragma once
#include "CPMUnknown.h"
#include "INimbalErrorUtils.h"

/// Makes error objects of a kind, with their target and, for text errors, their range.
class NimbalErrorUtils : public CPMUnknown<INimbalErrorUtils> {
public:
    explicit NimbalErrorUtils(IPMUnknown* boss) : CPMUnknown<INimbalErrorUtils>(boss) {}

    INimbalError* CreateTextError(ClassID kind, int32 code, const PMString& message, const UIDRef& story,
                                  int32 start, int32 length) const override;
    INimbalError* CreateError(ClassID kind, int32 code, const PMString& message,
                              const UIDRef& target) const override;
};
