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
    INimbalError* CreateTextError(ClassID kind, int32 code, std::shared_ptr<const PMString> message,
                                  const UIDRef& story, int32 start, int32 length) const override;
    INimbalError* CreateError(ClassID kind, int32 code, std::shared_ptr<const PMString> message,
                              const UIDRef& target) const override;

private:
    /// `message` translated, as errors keep it: a check reports one message many times over, and
    /// the errors made one after the other with one translated message share its one copy.
    std::shared_ptr<const PMString> Kept(const PMString& message) const;

    mutable std::shared_ptr<const PMString> last_;  // the translated message kept last
};
