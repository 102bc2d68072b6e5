#pragma once
#include "CPMUnknown.h"
#include "INimbalOptions.h"

/// The checker options on the session workspace; persistent with it.
class NimbalOptions : public CPMUnknown<INimbalOptions> {
public:
    explicit NimbalOptions(IPMUnknown* boss) : CPMUnknown<INimbalOptions>(boss) {}

    void SetOptions(const NimbalOptionValues& values) override;
    const NimbalOptionValues& GetOptions() const override { return values_; }

    void ReadWrite(IPMStream* stream, ImplementationID prop);

private:
    NimbalOptionValues values_;
};
