/*
 * Draws nothing and instead lays out the tip text beside its scroll bar on each draw, which
 * happens when the tips dialog invalidates it after showing a tip.
 */
#include "HintoraScrollBarEnablerControlView.h"

#include "HintoraID.h"
#include "ICounterControlData.h"
#include "IPanelControlData.h"
#include "IWidgetParent.h"
#include "InterfacePtr.h"
#include "UIIDs.h"

void HintoraScrollBarEnablerControlView::Draw(IViewPort*, SysRgn) {
    InterfacePtr<IWidgetParent> parent(this, UseDefaultIID());
    InterfacePtr<IPanelControlData> panel(
        AdoptAs<IPanelControlData>(parent ? parent->QueryParentFor(IID_IPANELCONTROLDATA) : nullptr));
    if (!panel) return;
    IControlView* bar = panel->FindWidget(kHintoraScrollBarWidgetID);
    IControlView* text = panel->FindWidget(kHintoraTipTextWidgetID);
    InterfacePtr<ICounterControlData> counter(bar, UseDefaultIID());
    if (!bar || !text || !counter) return;
    // A positive maximum means the text overflows; the text then narrows from 320 to 300 wide,
    // ending at 315 and clearing the bar's column.
    if (counter->GetMaximum() > 0 && bar->IsEnabled()) {
        text->SetFrame(PMRect(15, 55, 315, 295));
        bar->Show();
    } else {
        text->SetFrame(PMRect(15, 55, 335, 295));
        bar->Hide();
    }
}
