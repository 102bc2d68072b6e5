#pragma once
#include "CEventHandler.h"
#include "PMRect.h"

class ISorlinSwatchList;
class IPanelControlData;

/// A click on a sort bar chooses the key of the area hit, stepping through a column's keys and
/// skipping those whose first group would be empty, then sorts the list and rebuilds its rows.
class SorlinSortBarWidgetEventHandler : public CEventHandler {
public:
    explicit SorlinSortBarWidgetEventHandler(IPMUnknown* boss) : CEventHandler(boss) {}
    ~SorlinSortBarWidgetEventHandler() override = default;

    bool16 LButtonUp(IEvent* event) override;

    /// How many of the list's swatches fall in each first group.
    struct Counts {
        int32 graphicsOnly = 0, graphicsAndElsewhere = 0, process = 0, spot = 0, rgb = 0, cmyk = 0, lab = 0;
    };
    /// The key a click at `x` on a bar at `bounds` chooses after `current`.
    static int32 NextKey(PMReal x, const PMRect& bounds, int32 current, const Counts& counts);
};

namespace SorlinSortBar {

/// The list and rows of the tree a sort bar sorts: the source tree for the source bar, the
/// replacement tree for any other.
WidgetID TreeOf(const WidgetID& bar);

}  // namespace SorlinSortBar
