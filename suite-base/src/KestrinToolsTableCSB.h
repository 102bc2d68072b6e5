#pragma once
#include "CPMUnknown.h"
#include "IKestrinToolsSelectionSuite.h"
#include "TableTypes.h"

class IActiveContext;
class ITableModel;

/// The concrete suite of table selections: its operations work on the selected cells, which the
/// host's table target on the suite's boss gives.
class KestrinToolsTableCSB : public CPMUnknown<IKestrinToolsSelectionSuite> {
public:
    explicit KestrinToolsTableCSB(IPMUnknown* boss) : CPMUnknown<IKestrinToolsSelectionSuite>(boss) {}

    bool16 CanGetTargetItems() const override { return kFalse; }
    void GetTargetItems(UIDList&) const override {}
    /// Gives the selected cells the swatch as their fill.
    void ApplySwatch(UIDRef swatch) override;
    /// Character and paragraph styles go into the text of every selected cell, in one undo step;
    /// table and cell styles go through the selection's table-style and cell-style suites.
    void ApplyStyle(StyleType kind, PMString name) override;
    /// Sets "clip contents to cell" of the selected cells to the opposite of their common value.
    void ToggleClipContentsToCell() override;
    /// The selected cells' common "clip contents to cell"; false when they differ.
    bool16 IsClipContentsToCell() const override;
    void ConvertInlineToAnchored() override {}
    int32 EditCharacterStyle() override { return kFailure; }
    int32 EditParagraphStyle() override { return kFailure; }

    /// The common "clip contents to cell" of the cells `area` touches in `model`, read through the
    /// model's attribute modifier and its accessor; false when they differ or a piece is missing.
    static bool16 ClipsContents(ITableModel* model, const GridArea& area);
    /// Gives the cells `area` touches the opposite of that value, in one undo step.
    static void ToggleClipContents(ITableModel* model, const GridArea& area);
    /// Applies the character or paragraph style `style` to the text of each cell `area` touches,
    /// in the table's cell order, in one undo step; a missing text or a failing command ends the
    /// walk, what was styled before stays.
    static void ApplyTextStyleToCells(ITableModel* model, const GridArea& area, UID style, StyleType kind);

    /// Applies the table or cell style called `name` in the context's workspace through the
    /// selection's table-style (0x20300) or cell-style (0x20200) suite; nothing for other kinds,
    /// a name the workspace lacks or a selection without that suite.
    static void ApplyTableOrCellStyle(IActiveContext* context, StyleType kind, const PMString& name);

private:
    /// The selected table's model (adopt it) and cell area; null without a table selection.
    ITableModel* QuerySelectedCells(GridArea& area) const;
};
