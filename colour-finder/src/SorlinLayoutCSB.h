#pragma once
#include "CPMUnknown.h"
#include "ISorlinSelectionSuite.h"

/// The colour finder's suite on selected page items.
class SorlinLayoutCSB : public CPMUnknown<ISorlinSelectionSuite> {
public:
    explicit SorlinLayoutCSB(IPMUnknown* boss) : CPMUnknown<ISorlinSelectionSuite>(boss) {}

    void GetSelectionType(SelectionType& type) const override { type = kLayoutSelection; }
    /// The last selected item; the null reference when nothing is selected.
    void GetSelectedItem(UIDRef& item) const override;
    /// The first character a selected text frame shows; -1 for anything else.
    int32 GetTextIndex() const override;
    void GetTextRange(TextRange&) const override {}
    void GetTableSelection(UIDRef&, GridArea&) const override {}
    void ApplyFillColor(UID) override {}
    void ApplyStrokeColor(UID) override {}
};
