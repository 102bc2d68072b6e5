#pragma once
#include "CPMUnknown.h"
#include "ISorlinSelectionSuite.h"

/// The colour finder's suite on selected table cells.
class SorlinTableCSB : public CPMUnknown<ISorlinSelectionSuite> {
public:
    explicit SorlinTableCSB(IPMUnknown* boss) : CPMUnknown<ISorlinSelectionSuite>(boss) {}

    void GetSelectionType(SelectionType& type) const override { type = kTableSelection; }
    void GetSelectedItem(UIDRef&) const override {}
    int32 GetTextIndex() const override { return 0; }
    void GetTextRange(TextRange&) const override {}
    /// The table model and the selected cell area.
    void GetTableSelection(UIDRef& table, GridArea& area) const override;
    void ApplyFillColor(UID) override {}
    void ApplyStrokeColor(UID) override {}
};
