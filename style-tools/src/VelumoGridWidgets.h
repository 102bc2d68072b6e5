#pragma once
// The comparison grid's sibling widgets in its dialog.
#include "ICounterControlData.h"
#include "IPanelControlData.h"
#include "InterfacePtr.h"

namespace velumo {

/// The panel data of the dialog holding `grid` (the nearest ancestor that has one).
InterfacePtr<IPanelControlData> GridPanel(const IPMUnknown* grid);

/// A scroll bar of that panel by widget ID, or null.
InterfacePtr<ICounterControlData> GridScrollBar(const IPanelControlData* panel, const WidgetID& bar);

}  // namespace velumo
