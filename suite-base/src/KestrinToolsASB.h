#pragma once
#include "CPMUnknown.h"
#include "IKestrinToolsSelectionSuite.h"

/// The abstract suite on the integrator suite boss: forwards each operation to the concrete suites
/// of the selection, last to first; the two queries answer the only concrete suite's answer
/// (false with none or several), and the style editors always answer 0.
class KestrinToolsASB : public CPMUnknown<IKestrinToolsSelectionSuite> {
public:
    explicit KestrinToolsASB(IPMUnknown* boss) : CPMUnknown<IKestrinToolsSelectionSuite>(boss) {}

    bool16 CanGetTargetItems() const override;
    void GetTargetItems(UIDList& items) const override;
    void ApplySwatch(UIDRef swatch) override;
    void ApplyStyle(StyleType kind, PMString name) override;
    void ToggleClipContentsToCell() override;
    bool16 IsClipContentsToCell() const override;
    void ConvertInlineToAnchored() override;
    int32 EditCharacterStyle() override;
    int32 EditParagraphStyle() override;
};
