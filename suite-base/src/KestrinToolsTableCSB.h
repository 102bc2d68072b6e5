#pragma once
#include "KestrinToolsCSB.h"
#include "TableTypes.h"

class ITableModel;

/// The concrete suite of table selections: its operations work on the selected cells, which the
/// host's table target on the suite's boss gives.
class KestrinToolsTableCSB : public KestrinToolsCSB {
public:
    using KestrinToolsCSB::KestrinToolsCSB;

    /// Gives the selected cells the swatch as their fill.
    void ApplySwatch(UIDRef swatch) override;
    /// Character and paragraph styles go into the text of every selected cell, in one undo step;
    /// table and cell styles go through the selection's table-style and cell-style suites.
    void ApplyStyle(StyleType kind, PMString name) override;
    /// Sets "clip contents to cell" of the selected cells to the opposite of their common value.
    void ToggleClipContentsToCell() override;
    /// The selected cells' common "clip contents to cell"; false when they differ.
    bool16 IsClipContentsToCell() const override;
    int32 EditCharacterStyle() override { return kFailure; }
    int32 EditParagraphStyle() override { return kFailure; }

private:
    /// The selected table's model (adopt it) and cell area; null without a table selection.
    ITableModel* QuerySelectedCells(GridArea& area) const;
};
