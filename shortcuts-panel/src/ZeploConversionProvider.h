#pragma once
#include "ConversionProvider.h"

/// Reads banner lists saved by Zeplo Panel 1.0 and 1.1: 1.0 kept three strings a banner
/// (picture, link, tip), which become four with the picture as its own rollover; 1.1 kept the
/// four of today.
class ZeploConversionProvider : public CConversionProvider {
public:
    explicit ZeploConversionProvider(IPMUnknown* boss);

    /// A negative count or a cut record fails the conversion.
    bool16 ConvertImplementation(int32 index, ImplementationID impl, IPMStream* in, IPMStream* out) override;
};
