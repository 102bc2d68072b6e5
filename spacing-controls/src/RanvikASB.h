#pragma once
#include "CPMUnknown.h"
#include "IRanvikSelectionSuite.h"

/// The abstract suite on the integrator suite boss: the queries answer the only concrete suite's
/// answer (false with none or several); the other operations go to every concrete suite, last to
/// first, so that the first suite of the host's list has the last word.
class RanvikASB : public CPMUnknown<IRanvikSelectionSuite> {
public:
    explicit RanvikASB(IPMUnknown* boss) : CPMUnknown<IRanvikSelectionSuite>(boss) {}

    bool16 IsTextSelection() const override;
    bool16 IsLayoutSelection() const override;
    void GetStories(UIDList& stories) const override;
    void GetTextFrames(UIDList& frames) const override;
    void GetLanguage(PMString& name, bool16& unique) const override;
    void SetLanguage(PMString name, ClassID strand) override;
    void GetBoolTextAttribute(ClassID attribute, bool16& value, bool16& unique) const override;
    void SetBoolTextAttribute(ClassID attribute, bool16 value, ClassID strand) override;
    void GetRealTextAttribute(ClassID attribute, PMReal& value, bool16& unique) const override;
    void SetRealTextAttribute(ClassID attribute, PMReal value, ClassID strand) override;
    void GetStringTextAttribute(ClassID attribute, PMString& value, bool16& unique) const override;
    void SetStringTextAttribute(ClassID attribute, PMString value) override;
    void FitTextToFrame(ClassID attribute) override;
    void ClearAllOverrides() override;
    bool16 CanFitTextToFrame() const override;
};
