#pragma once
#include "CPMUnknown.h"
#include "IKestrinToolsSelectionSuite.h"

/// The concrete suite of text selections.
/// Until the slot and command actions use it, every operation answers "nothing selected".
class KestrinToolsTextCSB : public CPMUnknown<IKestrinToolsSelectionSuite> {
public:
    explicit KestrinToolsTextCSB(IPMUnknown* boss) : CPMUnknown<IKestrinToolsSelectionSuite>(boss) {}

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
