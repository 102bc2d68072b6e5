#include "VelumoGridWidgets.h"

#include "IControlView.h"
#include "IWidgetParent.h"
#include "UIIDs.h"
#include "VelumoID.h"

namespace velumo {

InterfacePtr<IPanelControlData> GridPanel(const IPMUnknown* grid) {
    InterfacePtr<IWidgetParent> parent(grid, IID_IWIDGETPARENT);
    return InterfacePtr<IPanelControlData>(
        parent ? static_cast<IPanelControlData*>(parent->QueryParentFor(IID_IPANELCONTROLDATA)) : nullptr);
}

InterfacePtr<ICounterControlData> GridScrollBar(const IPanelControlData* panel, const WidgetID& bar) {
    return InterfacePtr<ICounterControlData>(
        panel ? panel->FindWidget(bar, kVelumoWidgetSearchDepth) : nullptr, IID_ICOUNTERCONTROLDATA);
}

}  // namespace velumo
