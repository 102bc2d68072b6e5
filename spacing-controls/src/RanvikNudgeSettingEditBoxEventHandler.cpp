#include "RanvikNudgeSettingEditBoxEventHandler.h"

#include "IControlView.h"
#include "IGraphicsContext.h"
#include "InterfacePtr.h"
#include "RanvikID.h"
#include "RanvikNudgeStepBoxDrawing.h"

namespace {

/// Calls `op` on the host's edit-box handler of the boss; false without it.
template <class Op>
bool16 OnHost(const IPMUnknown* self, Op op) {
    InterfacePtr<IEventHandler> host(self, IID_IRANVIKHOSTEDITBOXHANDLER);
    return host ? op(host.get()) : kFalse;
}

}  // namespace

void RanvikNudgeSettingEditBoxEventHandler::Repaint() {
    InterfacePtr<IControlView> view(this, UseDefaultIID());
    if (!view) return;
    AGMGraphicsContext gc(view.get());
    RanvikNudgeStepBoxDrawing::Draw(view.get(), gc);
}

#define RANVIK_FORWARD(Name)                                               \
    bool16 RanvikNudgeSettingEditBoxEventHandler::Name(IEvent* e) {        \
        return OnHost(this, [e](IEventHandler* h) { return h->Name(e); }); \
    }
#define RANVIK_FORWARD_REPAINT(Name)                                                       \
    bool16 RanvikNudgeSettingEditBoxEventHandler::Name(IEvent* e) {                        \
        const bool16 handled = OnHost(this, [e](IEventHandler* h) { return h->Name(e); }); \
        Repaint();                                                                         \
        return handled;                                                                    \
    }
#define RANVIK_FORWARD_FOCUS(Name, Repaints)                                            \
    bool16 RanvikNudgeSettingEditBoxEventHandler::Name() {                              \
        const bool16 answer = OnHost(this, [](IEventHandler* h) { return h->Name(); }); \
        if (Repaints) Repaint();                                                        \
        return answer;                                                                  \
    }

RANVIK_FORWARD(Activate)
RANVIK_FORWARD(Deactivate)
RANVIK_FORWARD(MouseDrag)
RANVIK_FORWARD_REPAINT(LButtonDn)
RANVIK_FORWARD(RButtonDn)
RANVIK_FORWARD(MButtonDn)
RANVIK_FORWARD(LButtonUp)
RANVIK_FORWARD(RButtonUp)
RANVIK_FORWARD(MButtonUp)
RANVIK_FORWARD(ButtonDblClk)
RANVIK_FORWARD(ButtonTrplClk)
RANVIK_FORWARD(ButtonQuadClk)
RANVIK_FORWARD(ButtonQuintClk)
RANVIK_FORWARD(ControlCmd)
RANVIK_FORWARD_REPAINT(KeyDown)
RANVIK_FORWARD_REPAINT(KeyCmd)
RANVIK_FORWARD_REPAINT(KeyUp)
RANVIK_FORWARD_REPAINT(Update)
RANVIK_FORWARD_FOCUS(GetKeyFocus, true)
RANVIK_FORWARD_FOCUS(GiveUpKeyFocus, true)
RANVIK_FORWARD_FOCUS(WillingToGiveUpKeyFocus, false)
RANVIK_FORWARD_FOCUS(SuspendKeyFocus, true)
RANVIK_FORWARD_FOCUS(ResumeKeyFocus, true)

#undef RANVIK_FORWARD
#undef RANVIK_FORWARD_REPAINT
#undef RANVIK_FORWARD_FOCUS

void RanvikNudgeSettingEditBoxEventHandler::Suspend(IEvent* e) {
    InterfacePtr<IEventHandler> host(this, IID_IRANVIKHOSTEDITBOXHANDLER);
    if (host) host->Suspend(e);
}

void RanvikNudgeSettingEditBoxEventHandler::Resume(IEvent* e) {
    InterfacePtr<IEventHandler> host(this, IID_IRANVIKHOSTEDITBOXHANDLER);
    if (host) host->Resume(e);
}

bool16 RanvikNudgeSettingEditBoxEventHandler::WantsTabKeyFocus() const {
    InterfacePtr<IEventHandler> host(this, IID_IRANVIKHOSTEDITBOXHANDLER);
    return host ? host->WantsTabKeyFocus() : kFalse;
}

bool16 RanvikNudgeSettingEditBoxEventHandler::MouseMove(IEvent*) {
    Repaint();
    return kTrue;
}
