#pragma once
#include "CPMUnknown.h"
#include "IKestrinToolsSelectionSuite.h"

class ITableModel;
class ITextModel;
struct GridArea;

/// The concrete suite of text selections: its operations work on the selected range of the story
/// that the host's text target on the suite's boss gives (a caret is an empty range).
class KestrinToolsTextCSB : public CPMUnknown<IKestrinToolsSelectionSuite> {
public:
    explicit KestrinToolsTextCSB(IPMUnknown* boss) : CPMUnknown<IKestrinToolsSelectionSuite>(boss) {}

    bool16 CanGetTargetItems() const override { return kFalse; }
    void GetTargetItems(UIDList&) const override {}
    /// Sets the text colour of the selected range to `swatch`.
    void ApplySwatch(UIDRef swatch) override;
    /// Character and paragraph styles of the active context's workspace, by name, to the
    /// selected range in one command; other kinds, or a name the workspace lacks, do nothing.
    void ApplyStyle(StyleType kind, PMString name) override;
    /// "Clip contents to cell" of the table cell that holds the selected text; nothing for text
    /// in no table.
    void ToggleClipContentsToCell() override;
    bool16 IsClipContentsToCell() const override;
    void ConvertInlineToAnchored() override {}
    /// Opens the host's options of the style applied at the start of the selected range; 1
    /// (no dialog) when no valid style is there.
    int32 EditCharacterStyle() override { return EditStyle(kCharacterStyle); }
    int32 EditParagraphStyle() override { return EditStyle(kParagraphStyle); }

    /// The style UID of `kind` (character or paragraph) called `name` in the active context's
    /// workspace; kInvalidUID when there is none, for another kind, or without a selection.
    static UID StyleInActiveWorkspace(StyleType kind, const PMString& name);
    /// The attribute strand a style of `kind` lives on: characters 0x235, paragraphs 0x236.
    static ClassID StrandOf(StyleType kind);

private:
    int32 EditStyle(StyleType kind) const;
    /// The table (adopt it) and area of the cell that holds the selected text; null for text in
    /// no table.
    ITableModel* QueryCellOfText(GridArea& area) const;
    /// The selected story's text model (adopt it) and its range; null without a text selection.
    ITextModel* QuerySelectedText(int32& start, int32& length) const;
};
