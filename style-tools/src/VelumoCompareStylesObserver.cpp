#include "VelumoCompareStylesObserver.h"

#include "IControlView.h"
#include "ISubject.h"
#include "UIIDs.h"
#include "VelumoGridWidgets.h"
#include "VelumoID.h"

void VelumoCompareStylesObserver::AttachToBars(bool attach) {
    InterfacePtr<IPanelControlData> panel(velumo::GridPanel(this));
    for (const WidgetID bar : {kVelumoCompareStylesVScrollWidgetID, kVelumoCompareStylesHScrollWidgetID}) {
        InterfacePtr<ISubject> subject(panel ? panel->FindWidget(bar, kVelumoWidgetSearchDepth) : nullptr,
                                       IID_ISUBJECT);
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
    InterfacePtr<IPanelControlData> panel(velumo::GridPanel(this));
    InterfacePtr<ICounterControlData> vertical(
        velumo::GridScrollBar(panel.get(), kVelumoCompareStylesVScrollWidgetID));
    InterfacePtr<ICounterControlData> horizontal(
        velumo::GridScrollBar(panel.get(), kVelumoCompareStylesHScrollWidgetID));
    if (!vertical || !horizontal) return;
    const int32 v = vertical->GetValue();
    const int32 h = horizontal->GetValue();
    if (havePositions_ && v == lastVertical_ && h == lastHorizontal_) return;
    InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
    if (view) view->Invalidate();
    havePositions_ = true;
    lastVertical_ = v;
    lastHorizontal_ = h;
}
