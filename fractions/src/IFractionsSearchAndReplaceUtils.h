#pragma once
// The fraction engine on the host's utilities boss: what a fraction in running text is, and how
// one is set. It keeps nothing between calls. Every operation that changes text does so through
// host commands processed at once, so it belongs inside an outer command.
//
// A fraction is given as a start, a length and a slash position: the numerator runs from the
// start to the slash, the denominator from behind the slash to start + length.
#include "FractionsID.h"
#include "IPMUnknown.h"
#include "PMString.h"
#include "RangeData.h"
#include "WideString.h"

class ITextModel;

class IFractionsSearchAndReplaceUtils : public IPMUnknown {
public:
    enum { kDefaultIID = kFractionsPrefix + 0x50 };

    /// The first fraction completed between `first` and `last` (both examined): its range, from
    /// the numerator's first character (or the precomposed character) to behind the
    /// denominator. `found` tells whether there was one; the strings get the normalised digits,
    /// signs and separators of both parts (empty for a precomposed character). A fraction is
    /// only reported once a character behind it has been examined. With `countProgress` each
    /// character steps the host's progress value, and a stop asked for ends the scan. Nothing
    /// found: the range 0-0.
    virtual RangeData FindNextFraction(ITextModel* text, int32 first, int32 last, bool16& found,
                                       PMString& numerator, PMString& denominator, bool16 countProgress) = 0;
    /// Sets the fraction the best way the options and the font allow (OpenType, precomposed,
    /// super- and subscript digits, manual look); answers the change of the story's length.
    virtual int32 MakeFraction(ITextModel* text, int32 start, int32 length, int32 slash, PMString numerator,
                               PMString denominator) = 0;
    /// Switches the OpenType fraction attribute on (or off with `remove`) over the range.
    virtual void SetOpenTypeFraction(ITextModel* text, int32 start, int32 length, int32 slash,
                                     bool16 remove) = 0;
    /// The manual look (scales, tracking, the numerator raised); with `reset` the neutral values.
    virtual void ApplyFractionFormatting(ITextModel* text, int32 start, int32 length, int32 slash,
                                         bool16 reset) = 0;
    /// Writes the numerator as superscript and the denominator as subscript digits; true only
    /// when it did. With `reset`, or a character the font lacks, writes the plain strings back.
    virtual bool16 UseSuperSubscriptDigits(ITextModel* text, int32 start, int32 length, int32 slash,
                                           PMString numerator, PMString denominator, bool16 reset) = 0;
    /// Turns super- and subscript digits and fraction slashes back into plain characters and
    /// resets the manual look over the range; the marks and OpenType stay.
    virtual void RemoveFraction(ITextModel* text, const RangeData& range) = 0;
    /// Replaces the range by `replacement`, keeping the make-fraction mark where it was.
    virtual void ReplaceFractionText(ITextModel* text, const RangeData& range,
                                     const WideString& replacement) = 0;
    /// Sets the fraction-status mark over the range.
    virtual void SetFractionStatus(ITextModel* text, const RangeData& range, bool16 value) = 0;
};
