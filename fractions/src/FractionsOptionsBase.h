/*
 * Keeps one set of fraction options behind the options interface. Every setter goes through Store,
 * so the choice to mark the data dirty is made in one place, fixed at compile time by kPersistent.
 * The constructor argument sets both horizontal scales to the same starting value, and the other
 * ten fields take fixed defaults. No setter checks ranges, so each value a caller passes is kept
 * as given.
 */
#pragma once
// The twelve fields and their setters and getters, shared by the session's options and the
// set-options command's data: they differ only in the horizontal scales' default and in whether
// a setter marks the data dirty first (the session's data is persistent; the command's is not).
#include "CPMUnknown.h"
#include "IFractionsOptionsData.h"

template <bool kPersistent>
class FractionsOptionsBase : public CPMUnknown<IFractionsOptionsData> {
public:
    // Both horizontal scales start at horizontalScale. For example, the session's data passes 0.8,
    // so numerator and denominator are each drawn at 80% width until changed.
    FractionsOptionsBase(IPMUnknown* boss, PMReal horizontalScale)
        : CPMUnknown<IFractionsOptionsData>(boss),
          numeratorHorizontalScale_(horizontalScale),
          denominatorHorizontalScale_(horizontalScale) {}

    void SetUseOpenTypeFractions(bool16 value) override { Store(useOpenType_, value); }
    bool16 GetUseOpenTypeFractions() const override { return useOpenType_; }
    void SetUseSuperSubscriptDigits(bool16 value) override { Store(useSuperSubscript_, value); }
    bool16 GetUseSuperSubscriptDigits() const override { return useSuperSubscript_; }
    void SetUsePrecomposedFractions(bool16 value) override { Store(usePrecomposed_, value); }
    bool16 GetUsePrecomposedFractions() const override { return usePrecomposed_; }
    void SetNumeratorHorizontalScale(PMReal value) override { Store(numeratorHorizontalScale_, value); }
    PMReal GetNumeratorHorizontalScale() const override { return numeratorHorizontalScale_; }
    void SetNumeratorVerticalScale(PMReal value) override { Store(numeratorVerticalScale_, value); }
    PMReal GetNumeratorVerticalScale() const override { return numeratorVerticalScale_; }
    void SetNumeratorBaselineShift(PMReal value) override { Store(numeratorBaselineShift_, value); }
    PMReal GetNumeratorBaselineShift() const override { return numeratorBaselineShift_; }
    void SetNumeratorTracking(PMReal value) override { Store(numeratorTracking_, value); }
    PMReal GetNumeratorTracking() const override { return numeratorTracking_; }
    void SetSlashTracking(PMReal value) override { Store(slashTracking_, value); }
    PMReal GetSlashTracking() const override { return slashTracking_; }
    void SetDenominatorHorizontalScale(PMReal value) override { Store(denominatorHorizontalScale_, value); }
    PMReal GetDenominatorHorizontalScale() const override { return denominatorHorizontalScale_; }
    void SetDenominatorVerticalScale(PMReal value) override { Store(denominatorVerticalScale_, value); }
    PMReal GetDenominatorVerticalScale() const override { return denominatorVerticalScale_; }
    void SetDenominatorBaselineShift(PMReal value) override { Store(denominatorBaselineShift_, value); }
    PMReal GetDenominatorBaselineShift() const override { return denominatorBaselineShift_; }
    void SetDenominatorTracking(PMReal value) override { Store(denominatorTracking_, value); }
    PMReal GetDenominatorTracking() const override { return denominatorTracking_; }

protected:
    // kPersistent is a template constant, so for the command's data the test is always false. For
    // the session's data, PreDirty runs before the assignment, so the data is marked changed
    // before the field takes the new value.
    template <typename T>
    void Store(T& field, T value) {
        // A value equal to the old one is stored (and marked) all the same.
        if (kPersistent) this->PreDirty();
        field = value;
    }

    // All three choices start switched on.
    bool16 useOpenType_ = kTrue;
    bool16 useSuperSubscript_ = kTrue;
    bool16 usePrecomposed_ = kTrue;
    PMReal numeratorHorizontalScale_;
    // Numerator defaults: 0.75 size and 0.25 raise, shown as 75 and 25 by the dialog's percent
    // fields. The tracking of -0.01 shows as -10 in thousandths.
    PMReal numeratorVerticalScale_ = 0.75;
    PMReal numeratorBaselineShift_ = 0.25;
    PMReal numeratorTracking_ = -0.01;
    // Slash tracking 0.075 shows as 75 in the dialog, whose tracking fields multiply by 1000.
    PMReal slashTracking_ = 0.075;
    PMReal denominatorHorizontalScale_;
    PMReal denominatorVerticalScale_ = 0.75;
    // The denominator keeps its baseline, with no shift, but shares the numerator's size and
    // tracking defaults.
    PMReal denominatorBaselineShift_ = 0.0;
    PMReal denominatorTracking_ = -0.01;
};
