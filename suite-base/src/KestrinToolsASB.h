#pragma once
#include "CPMUnknown.h"
#include "IKestrinToolsSelectionSuite.h"

/// The abstract suite on the integrator suite boss: forwards to the concrete suites of the selection.
/// Until the slot and command actions use it, every operation answers "nothing selected".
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
    int32 EditCharacterStyle() override { return kFailure; }
    int32 EditParagraphStyle() override { return kFailure; }
};
