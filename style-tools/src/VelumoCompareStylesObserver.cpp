/*
 * Keeps the grid in step with its scroll bars. It attaches to both bars' counter data when the
 * grid is attached and detaches when the grid is detached. On a counter change it invalidates the
 * grid once for each new pair of positions.
 */
#include "VelumoCompareStylesObserver.h"

#include "IControlView.h"
#include "ISubject.h"
#include "UIIDs.h"
#include "VelumoGridWidgets.h"
#include "VelumoID.h"

void VelumoCompareStylesObserver::AttachToBars(bool attach) {
    for (const WidgetID bar : {kVelumoCompareStylesVScrollWidgetID, kVelumoCompareStylesHScrollWidgetID}) {
        InterfacePtr<ISubject> subject(velumo::GridScrollBarSubject(this, bar));
        // Stops at the first bar not found, so a missing vertical bar leaves the horizontal one
        // unobserved too.
        if (!subject) return;
        if (attach)
            subject->AttachObserver(this, IID_ICOUNTERCONTROLDATA, IID_IOBSERVER);
        else
            subject->DetachObserver(this, IID_ICOUNTERCONTROLDATA, IID_IOBSERVER);
    }
}

void VelumoCompareStylesObserver::AutoAttach() { AttachToBars(true); }

void VelumoCompareStylesObserver::AutoDetach() { AttachToBars(false); }

void VelumoCompareStylesObserver::Update(const ClassID& change, ISubject*, const PMIID&, void*) {
    if (change != kCounterChangedMessage) return;
    const velumo::GridScrollBars bars = velumo::FindGridScrollBars(this);
    if (!bars.vertical || !bars.horizontal) return;
    const int32 v = bars.vertical->GetValue();
    const int32 h = bars.horizontal->GetValue();
    // Repeated messages with unchanged positions skip the redraw; the first change always redraws.
    if (havePositions_ && v == lastVertical_ && h == lastHorizontal_) return;
    InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
    if (view) view->Invalidate();
    havePositions_ = true;
    lastVertical_ = v;
    lastHorizontal_ = h;
}
