#pragma once
// The twelve fraction options: which ways of setting a fraction may be used, and the manual
// look's scales, shifts and trackings. On the session (persistent) and on the set-options
// command (its parameters).
#include "FractionsID.h"
#include "IPMUnknown.h"
#include "PMReal.h"

class IFractionsOptionsData : public IPMUnknown {
public:
    enum { kDefaultIID = kFractionsPrefix + 0x02 };

    virtual void SetUseOpenTypeFractions(bool16 value) = 0;
    /// Set a fraction with the font's OpenType "frac" feature where the font has it.
    virtual bool16 GetUseOpenTypeFractions() const = 0;
    virtual void SetUseSuperSubscriptDigits(bool16 value) = 0;
    /// Set a fraction with Unicode superscript and subscript digits.
    virtual bool16 GetUseSuperSubscriptDigits() const = 0;
    virtual void SetUsePrecomposedFractions(bool16 value) = 0;
    /// Replace a fraction by its precomposed character where one exists and the font has it.
    virtual bool16 GetUsePrecomposedFractions() const = 0;
    virtual void SetNumeratorHorizontalScale(PMReal value) = 0;
    /// Horizontal glyph scale of the numerator (1.0 is 100 %).
    virtual PMReal GetNumeratorHorizontalScale() const = 0;
    virtual void SetNumeratorVerticalScale(PMReal value) = 0;
    virtual PMReal GetNumeratorVerticalScale() const = 0;
    virtual void SetNumeratorBaselineShift(PMReal value) = 0;
    /// Raise of the numerator as a fraction of the point size.
    virtual PMReal GetNumeratorBaselineShift() const = 0;
    virtual void SetNumeratorTracking(PMReal value) = 0;
    /// Tracking of the numerator in ems.
    virtual PMReal GetNumeratorTracking() const = 0;
    virtual void SetSlashTracking(PMReal value) = 0;
    virtual PMReal GetSlashTracking() const = 0;
    virtual void SetDenominatorHorizontalScale(PMReal value) = 0;
    virtual PMReal GetDenominatorHorizontalScale() const = 0;
    virtual void SetDenominatorVerticalScale(PMReal value) = 0;
    virtual PMReal GetDenominatorVerticalScale() const = 0;
    virtual void SetDenominatorBaselineShift(PMReal value) = 0;
    /// Kept and edited with the others; the manual look does not read it.
    virtual PMReal GetDenominatorBaselineShift() const = 0;
    virtual void SetDenominatorTracking(PMReal value) = 0;
    virtual PMReal GetDenominatorTracking() const = 0;
};
