#pragma once
// What the concrete suites (layout, text, table) and the slot actions share of applying styles
// and of a table's "clip contents to cell": routines of their own, so that no suite calls into
// another.
#include "IKestrinToolsSelectionSuite.h"
#include "TableTypes.h"

class IActiveContext;
class ITableModel;

namespace KestrinToolsStyleRoutines {

using StyleType = IKestrinToolsSelectionSuite::StyleType;

/// The attribute strand a style of `kind` lives on: characters 0x235, paragraphs 0x236.
ClassID StrandOf(StyleType kind);
/// The style UID of `kind` (character or paragraph) called `name` in the active context's
/// workspace; kInvalidUID when there is none, for another kind, or without a selection.
UID StyleInActiveWorkspace(StyleType kind, const PMString& name);
/// Applies the character or paragraph style `style` to the text of each cell `area` touches,
/// in the table's cell order, in one undo step; a missing text or a failing command ends the
/// walk, what was styled before stays.
void ApplyTextStyleToCells(ITableModel* model, const GridArea& area, UID style, StyleType kind);
/// Applies the table or cell style called `name` in the context's workspace through the
/// selection's table-style (0x20300) or cell-style (0x20200) suite; nothing for other kinds,
/// a name the workspace lacks or a selection without that suite.
void ApplyTableOrCellStyle(IActiveContext* context, StyleType kind, const PMString& name);
/// The common "clip contents to cell" of the cells `area` touches in `model`, read through the
/// model's attribute modifier and its accessor; false when they differ or a piece is missing.
bool16 ClipsContents(ITableModel* model, const GridArea& area);
/// Gives the cells `area` touches the opposite of that value, in one undo step.
void ToggleClipContents(ITableModel* model, const GridArea& area);

}  // namespace KestrinToolsStyleRoutines
