#pragma once
// What several observers do to the spacing panel: refresh its fields and switches from the
// selection, and give its fields their nudge amounts again after a change of units.
class ICommand;
class IPanelControlData;
class IRanvikSelectionSuite;

namespace RanvikPanelRefresh {

/// Point size, leading, the four indent and spacing fields, then the item-flag, option and
/// lock switches, from `suite` (null: the text defaults).
void Refresh(IPanelControlData* panel, IRanvikSelectionSuite* suite);

/// The panel refresh with the current selection's suite, when the panel is there.
void RefreshFromSelection();

/// After the units command `unitsCmd` (class 0x1208) has worked: the six fields' nudge amounts
/// in the units it set; a unit it left alone (kInvalidClass) changes nothing.
void ApplyUnitsChange(ICommand* unitsCmd);

}  // namespace RanvikPanelRefresh
