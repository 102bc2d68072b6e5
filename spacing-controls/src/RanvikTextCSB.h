#pragma once
#include "CPMUnknown.h"
#include "IRanvikSelectionSuite.h"
#include "RangeData.h"
#include "RanvikTextStories.h"

class ITextModel;

/// The suite of text selections, through the text target of its boss: one story and the range
/// selected in it, clipped to the story.
class RanvikTextCSB : public CPMUnknown<IRanvikSelectionSuite> {
public:
    explicit RanvikTextCSB(IPMUnknown* boss) : CPMUnknown<IRanvikSelectionSuite>(boss) {}

    bool16 IsTextSelection() const override { return kTrue; }
    bool16 IsLayoutSelection() const override { return kFalse; }
    void GetStories(UIDList& stories) const override { RanvikTextStories::GetStories(this, stories); }
    void GetTextFrames(UIDList& frames) const override;
    void GetLanguage(PMString& name, bool16& unique) const override;
    void SetLanguage(PMString name, ClassID strand) override;
    void GetBoolTextAttribute(ClassID attribute, bool16& value, bool16& unique) const override;
    void SetBoolTextAttribute(ClassID attribute, bool16 value, ClassID strand) override;
    void GetRealTextAttribute(ClassID attribute, PMReal& value, bool16& unique) const override;
    void SetRealTextAttribute(ClassID attribute, PMReal value, ClassID strand) override;
    void GetStringTextAttribute(ClassID attribute, PMString& value, bool16& unique) const override;
    void SetStringTextAttribute(ClassID, PMString) override {}
    void FitTextToFrame(ClassID attribute) override;
    void ClearAllOverrides() override;
    bool16 CanFitTextToFrame() const override { return kTrue; }

private:
    /// The selection's story (adopt it) and its clipped range; null without a target.
    ITextModel* QueryText(RangeData& range) const;
};
