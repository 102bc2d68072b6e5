/*
 * Finds the comparison grid's scroll bars by widget ID in the panel of the grid's nearest ancestor
 * that has panel data. The view, the event handler and the observer each look the bars up afresh
 * through these functions.
 */
#include "VelumoGridWidgets.h"

#include "IControlView.h"
#include "IWidgetParent.h"
#include "UIIDs.h"
#include "VelumoID.h"

namespace velumo {

namespace {

InterfacePtr<IPanelControlData> GridPanel(const IPMUnknown* grid) {
    InterfacePtr<IWidgetParent> parent(grid, IID_IWIDGETPARENT);
    // AdoptAs takes over the reference the query returns, so no second reference is held.
    return InterfacePtr<IPanelControlData>(
        AdoptAs<IPanelControlData>(parent ? parent->QueryParentFor(IID_IPANELCONTROLDATA) : nullptr));
}

IControlView* Bar(const IPanelControlData* panel, const WidgetID& bar) {
    // A null panel gives a null bar, so a grid outside any panel yields two null bars.
    return panel ? panel->FindWidget(bar, kVelumoWidgetSearchDepth) : nullptr;
}

}  // namespace

GridScrollBars FindGridScrollBars(const IPMUnknown* grid) {
    InterfacePtr<IPanelControlData> panel(GridPanel(grid));
    return {InterfacePtr<ICounterControlData>(Bar(panel.get(), kVelumoCompareStylesVScrollWidgetID),
                                              IID_ICOUNTERCONTROLDATA),
            InterfacePtr<ICounterControlData>(Bar(panel.get(), kVelumoCompareStylesHScrollWidgetID),
                                              IID_ICOUNTERCONTROLDATA)};
}

InterfacePtr<ISubject> GridScrollBarSubject(const IPMUnknown* grid, const WidgetID& bar) {
    InterfacePtr<IPanelControlData> panel(GridPanel(grid));
    return InterfacePtr<ISubject>(Bar(panel.get(), bar), IID_ISUBJECT);
}

}  // namespace velumo
