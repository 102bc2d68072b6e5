#pragma once
#include "KestrinToolsCSB.h"

class ITableModel;
class ITextModel;
struct GridArea;

/// The concrete suite of text selections: its operations work on the selected range of the story
/// that the host's text target on the suite's boss gives (a caret is an empty range).
class KestrinToolsTextCSB : public KestrinToolsCSB {
public:
    using KestrinToolsCSB::KestrinToolsCSB;

    /// Sets the text colour of the selected range to `swatch`.
    void ApplySwatch(UIDRef swatch) override;
    /// Character and paragraph styles of the active context's workspace, by name, to the
    /// selected range in one command; other kinds, or a name the workspace lacks, do nothing.
    void ApplyStyle(StyleType kind, PMString name) override;
    /// "Clip contents to cell" of the table cell that holds the selected text; nothing for text
    /// in no table.
    void ToggleClipContentsToCell() override;
    bool16 IsClipContentsToCell() const override;
    /// Opens the host's options of the style applied at the start of the selected range; 1
    /// (no dialog) when no valid style is there.
    int32 EditCharacterStyle() override { return EditStyle(kCharacterStyle); }
    int32 EditParagraphStyle() override { return EditStyle(kParagraphStyle); }

private:
    int32 EditStyle(StyleType kind) const;
    /// The table (adopt it) and area of the cell that holds the selected text; null for text in
    /// no table.
    ITableModel* QueryCellOfText(GridArea& area) const;
    /// The selected story's text model (adopt it) and its range; null without a text selection.
    ITextModel* QuerySelectedText(int32& start, int32& length) const;
};
