#pragma once
#include "CPMUnknown.h"
#include "IKestrinToolsSelectionSuite.h"

/// The concrete suite of layout selections: its operations work on the selected page items, which
/// the host's layout target on the suite's boss gives.
class KestrinToolsLayoutCSB : public CPMUnknown<IKestrinToolsSelectionSuite> {
public:
    explicit KestrinToolsLayoutCSB(IPMUnknown* boss) : CPMUnknown<IKestrinToolsSelectionSuite>(boss) {}

    bool16 CanGetTargetItems() const override;
    void GetTargetItems(UIDList& items) const override;
    void ApplySwatch(UIDRef swatch) override;
    /// Character and paragraph styles go into the stories of the selected text frames (one undo
    /// step), object styles through the selection's object-style suite, table and cell styles
    /// through its table-style and cell-style suites.
    void ApplyStyle(StyleType kind, PMString name) override;
    void ToggleClipContentsToCell() override {}
    bool16 IsClipContentsToCell() const override { return kFalse; }
    void ConvertInlineToAnchored() override;
    int32 EditCharacterStyle() override { return kFailure; }
    int32 EditParagraphStyle() override { return kFailure; }

    /// Applies `swatch` to the fill or the stroke of `items`, whichever the host's fill/stroke
    /// control has active; nothing when neither is.
    static void ApplySwatchTo(const UIDList& items, UID swatch);
    /// Turns the inline objects that hold `items` into custom anchored objects, in one undo step
    /// named "Change Inline Object to Custom Anchored Object"; a missing holder or a failing
    /// command ends the walk, what was converted before stays.
    static void ConvertToAnchored(const UIDList& items);
    /// Applies the character or paragraph style `style` to the text each text frame of `items`
    /// shows, in one undo step; other frames are skipped. An item without a frame kind or a
    /// failing command ends the walk, what was styled before stays.
    static void ApplyTextStyleTo(const UIDList& items, UID style, StyleType kind);

private:
    UIDList TargetItems() const;
};
