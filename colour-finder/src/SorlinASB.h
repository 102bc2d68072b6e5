#pragma once
#include "CPMUnknown.h"
#include "ISorlinSelectionSuite.h"

/// The colour finder's abstract suite on the integrator suite boss: hands each operation to the
/// concrete suites of the selection, last to first.
class SorlinASB : public CPMUnknown<ISorlinSelectionSuite> {
public:
    explicit SorlinASB(IPMUnknown* boss) : CPMUnknown<ISorlinSelectionSuite>(boss) {}

    void GetSelectionType(SelectionType& type) const override;
    void GetSelectedItem(UIDRef& item) const override;
    /// Answered only by a single concrete suite; -1 otherwise.
    int32 GetTextIndex() const override;
    void GetTextRange(TextRange& range) const override;
    void GetTableSelection(UIDRef& table, GridArea& area) const override;
    void ApplyFillColor(UID swatch) override;
    void ApplyStrokeColor(UID swatch) override;
};
