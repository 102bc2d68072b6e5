#pragma once
#include "CPMUnknown.h"
#include "IKestrinToolsSelectionSuite.h"

/// The abstract suite on the integrator suite boss: forwards to the concrete suites of the selection.
/// This host has no integrator that lists them yet, so forwarding reaches none: the queries answer
/// false, the changes do nothing, and the style editors report success as a forward would.
class KestrinToolsASB : public CPMUnknown<IKestrinToolsSelectionSuite> {
public:
    explicit KestrinToolsASB(IPMUnknown* boss) : CPMUnknown<IKestrinToolsSelectionSuite>(boss) {}

    bool16 CanGetTargetItems() const override { return kFalse; }
    void GetTargetItems(UIDList&) const override {}
    void ApplySwatch(UIDRef) override {}
    void ApplyStyle(StyleType, PMString) override {}
    void ToggleClipContentsToCell() override {}
    bool16 IsClipContentsToCell() const override { return kFalse; }
    void ConvertInlineToAnchored() override {}
    int32 EditCharacterStyle() override { return kSuccess; }
    int32 EditParagraphStyle() override { return kSuccess; }
};
