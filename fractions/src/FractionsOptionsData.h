#pragma once
#include "FractionsOptionsBase.h"

class IPMStream;

/// The session's fraction options, saved with the session's data: three bool16 then nine reals
/// in field order, nothing else.
class FractionsOptionsData : public FractionsOptionsBase<true> {
public:
    explicit FractionsOptionsData(IPMUnknown* boss) : FractionsOptionsBase<true>(boss, 0.8) {}
    void ReadWrite(IPMStream* stream, ImplementationID implementation);
};
