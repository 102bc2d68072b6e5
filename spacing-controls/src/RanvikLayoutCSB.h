#pragma once
#include <functional>

#include "CPMUnknown.h"
#include "IRanvikSelectionSuite.h"
#include "RangeData.h"

class IDataBase;
class ITextModel;

/// The suite of page-item selections: it works on the selected text frames (frame kinds 4 and
/// 5) in selection order and skips every other item.
class RanvikLayoutCSB : public CPMUnknown<IRanvikSelectionSuite> {
public:
    explicit RanvikLayoutCSB(IPMUnknown* boss) : CPMUnknown<IRanvikSelectionSuite>(boss) {}

    bool16 IsTextSelection() const override { return kFalse; }
    bool16 IsLayoutSelection() const override { return kTrue; }
    void GetStories(UIDList& stories) const override;
    void GetTextFrames(UIDList& frames) const override;
    void GetLanguage(PMString& name, bool16& unique) const override;
    void SetLanguage(PMString name, ClassID strand) override;
    void GetBoolTextAttribute(ClassID attribute, bool16& value, bool16& unique) const override;
    void SetBoolTextAttribute(ClassID attribute, bool16 value, ClassID strand) override;
    void GetRealTextAttribute(ClassID attribute, PMReal& value, bool16& unique) const override;
    void SetRealTextAttribute(ClassID attribute, PMReal value, ClassID strand) override;
    void GetStringTextAttribute(ClassID, PMString&, bool16&) const override {}
    void SetStringTextAttribute(ClassID, PMString) override {}
    void FitTextToFrame(ClassID attribute) override;
    void ClearAllOverrides() override;
    bool16 CanFitTextToFrame() const override;

private:
    /// One selected text frame: its story (adopted), the range of the story it shows and the
    /// selected item itself.
    using FrameVisitor =
        std::function<bool(IDataBase* db, UID story, ITextModel* text, RangeData range, UID item)>;
    /// Calls `visit` for each selected text frame in order until it answers false.
    void VisitFrames(const FrameVisitor& visit) const;
};
