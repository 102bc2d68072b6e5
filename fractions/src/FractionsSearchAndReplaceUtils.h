#pragma once
#include "CPMUnknown.h"
#include "IFractionsSearchAndReplaceUtils.h"

/// The fraction engine on the host's utilities boss: recognition and the ways of setting a
/// fraction. It keeps no state; each call reads the session's options anew.
class FractionsSearchAndReplaceUtils : public CPMUnknown<IFractionsSearchAndReplaceUtils> {
public:
    explicit FractionsSearchAndReplaceUtils(IPMUnknown* boss)
        : CPMUnknown<IFractionsSearchAndReplaceUtils>(boss) {}

    RangeData FindNextFraction(ITextModel* text, int32 first, int32 last, bool16& found, PMString& numerator,
                               PMString& denominator, bool16 countProgress) override;
    int32 MakeFraction(ITextModel* text, int32 start, int32 length, int32 slash, PMString numerator,
                       PMString denominator) override;
    void SetOpenTypeFraction(ITextModel* text, int32 start, int32 length, int32 slash,
                             bool16 remove) override;
    void ApplyFractionFormatting(ITextModel* text, int32 start, int32 length, int32 slash,
                                 bool16 reset) override;
    bool16 UseSuperSubscriptDigits(ITextModel* text, int32 start, int32 length, int32 slash,
                                   PMString numerator, PMString denominator, bool16 reset) override;
    void RemoveFraction(ITextModel* text, const RangeData& range) override;
    void ReplaceFractionText(ITextModel* text, const RangeData& range,
                             const WideString& replacement) override;
    void SetFractionStatus(ITextModel* text, const RangeData& range, bool16 value) override;
};
