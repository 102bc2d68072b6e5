#pragma once
#include "CPMUnknown.h"
#include "INimbalErrorList.h"

/// The cached errors of the document, story or page item that carries the list.
class NimbalErrorList : public CPMUnknown<INimbalErrorList> {
public:
    explicit NimbalErrorList(IPMUnknown* boss) : CPMUnknown<INimbalErrorList>(boss) {}

    bool16 Refresh() override;
    int32 GetCount() const override { return static_cast<int32>(errors_.size()); }
    INimbalError* QueryNthError(int32 index) const override;

    /// Whether two lists differ as Refresh compares them.
    static bool Differ(const NimbalErrorVector& a, const NimbalErrorVector& b);

private:
    NimbalErrorVector errors_;
};
