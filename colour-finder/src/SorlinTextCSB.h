#pragma once
#include "CPMUnknown.h"
#include "ISorlinSelectionSuite.h"

/// The colour finder's suite on selected text.
class SorlinTextCSB : public CPMUnknown<ISorlinSelectionSuite> {
public:
    explicit SorlinTextCSB(IPMUnknown* boss) : CPMUnknown<ISorlinSelectionSuite>(boss) {}

    void GetSelectionType(SelectionType& type) const override { type = kTextSelection; }
    /// The UID of the graphic frame showing the selection's end; the caller's database stays.
    void GetSelectedItem(UIDRef& item) const override;
    /// The end of the selected range.
    int32 GetTextIndex() const override;
    void GetTextRange(TextRange& range) const override;
    void GetTableSelection(UIDRef&, GridArea&) const override {}
    void ApplyFillColor(UID swatch) override;
    void ApplyStrokeColor(UID swatch) override;

private:
    void ApplyColor(ClassID attribute, UID swatch);
};
