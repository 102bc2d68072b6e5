#pragma once
#include <functional>

#include "CPMUnknown.h"
#include "IRanvikSelectionSuite.h"
#include "RangeData.h"

class IDataBase;
class ITextModel;

/// The suite of table selections: the selected cells are text, so each operation reads or
/// changes the text of every selected cell (its whole text with its final return), in the host's
/// cell order. Cells show their text in no text frame: there are no frames to list or fit.
class RanvikTableCSB : public CPMUnknown<IRanvikSelectionSuite> {
public:
    explicit RanvikTableCSB(IPMUnknown* boss) : CPMUnknown<IRanvikSelectionSuite>(boss) {}

    bool16 IsTextSelection() const override { return kTrue; }
    bool16 IsLayoutSelection() const override { return kFalse; }
    void GetStories(UIDList& stories) const override;
    void GetTextFrames(UIDList&) const override {}
    void GetLanguage(PMString& name, bool16& unique) const override;
    void SetLanguage(PMString name, ClassID strand) override;
    void GetBoolTextAttribute(ClassID attribute, bool16& value, bool16& unique) const override;
    void SetBoolTextAttribute(ClassID attribute, bool16 value, ClassID strand) override;
    void GetRealTextAttribute(ClassID attribute, PMReal& value, bool16& unique) const override;
    void SetRealTextAttribute(ClassID attribute, PMReal value, ClassID strand) override;
    void GetStringTextAttribute(ClassID attribute, PMString& value, bool16& unique) const override;
    void SetStringTextAttribute(ClassID, PMString) override {}
    void FitTextToFrame(ClassID) override {}
    void ClearAllOverrides() override;
    /// The rows' fields stay enabled for cells; fitting itself has no frame to fit to.
    bool16 CanFitTextToFrame() const override { return kTrue; }

    /// Called with each selected cell's story and text range; false ends the walk.
    using CellVisitor = std::function<bool(IDataBase* db, UID story, ITextModel* text, RangeData range)>;

private:
    void VisitCells(const CellVisitor& visit) const;
    /// Reads with `read` over every cell: the first cell's value, unique while all agree.
    template <class Value>
    void ReadOverCells(Value& value, bool16& unique,
                       const std::function<bool(ITextModel*, RangeData, Value&, bool16&)>& read) const;
    /// Runs `change` on every cell as one undo step.
    void ChangeCells(const std::function<void(IDataBase*, ITextModel*, RangeData)>& change) const;
};
