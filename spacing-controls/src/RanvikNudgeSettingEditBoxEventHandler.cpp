/*
 * Lets the base class forward each event to the host's edit-box handler, bound under
 * IID_IRANVIKHOSTEDITBOXHANDLER, and repaints the step box itself after each forwarded event.
 */
#include "RanvikNudgeSettingEditBoxEventHandler.h"

#include "IControlView.h"
#include "IGraphicsContext.h"
#include "InterfacePtr.h"
#include "RanvikID.h"
#include "RanvikNudgeStepBoxDrawing.h"

RanvikNudgeSettingEditBoxEventHandler::RanvikNudgeSettingEditBoxEventHandler(IPMUnknown* boss)
    : CForwardingEventHandler(boss, IID_IRANVIKHOSTEDITBOXHANDLER) {}

void RanvikNudgeSettingEditBoxEventHandler::Repaint() {
    InterfacePtr<IControlView> view(this, UseDefaultIID());
    if (!view) return;
    // The context is built on the view alone, with no viewport or update region, unlike the view's
    // Draw.
    AGMGraphicsContext gc(view.get());
    RanvikNudgeStepBoxDrawing::Draw(view.get(), gc);
}

// The mouse move is not passed on; it only repaints and reports the event as handled.
bool16 RanvikNudgeSettingEditBoxEventHandler::MouseMove(IEvent*) {
    Repaint();
    return kTrue;
}
