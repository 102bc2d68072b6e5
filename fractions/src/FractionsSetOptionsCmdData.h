#pragma once
#include "FractionsOptionsBase.h"

/// The set-options command's parameters. Its horizontal scales start at 0.7, not the session's
/// 0.8; every caller sets all twelve fields.
class FractionsSetOptionsCmdData : public FractionsOptionsBase<false> {
public:
    explicit FractionsSetOptionsCmdData(IPMUnknown* boss) : FractionsOptionsBase<false>(boss, 0.7) {}
};
