#pragma once
// The comparison grid's sibling widgets in its dialog.
#include "ICounterControlData.h"
#include "IPanelControlData.h"
#include "ISubject.h"
#include "InterfacePtr.h"

namespace velumo {

/// The grid's two scroll bars, found in the panel of the dialog holding it (the nearest ancestor
/// with panel data); either may be null.
struct GridScrollBars {
    InterfacePtr<ICounterControlData> vertical;
    InterfacePtr<ICounterControlData> horizontal;
};
GridScrollBars FindGridScrollBars(const IPMUnknown* grid);

/// The subject of one scroll bar (by widget ID) of the grid's dialog, or null.
InterfacePtr<ISubject> GridScrollBarSubject(const IPMUnknown* grid, const WidgetID& bar);

}  // namespace velumo
