#pragma once
// Base of event handlers: every operation does nothing and answers "not handled", so a handler
// overrides only what it reacts to and the host passes everything else on. Key focus: a handler
// that can have the focus (CanHaveKeyFocus) takes it when asked and gives it up when told.
#include "object/CPMUnknown.h"
#include "graphics/IEventHandler.h"

class CEventHandler : public CPMUnknown<IEventHandler> {
public:
    explicit CEventHandler(IPMUnknown* boss) : CPMUnknown<IEventHandler>(boss) {}
    ~CEventHandler() override = default;

    bool16 Activate(IEvent*) override { return kFalse; }
    bool16 Deactivate(IEvent*) override { return kFalse; }
    void Suspend(IEvent*) override {}
    void Resume(IEvent*) override {}
    bool16 MouseMove(IEvent*) override { return kFalse; }
    bool16 MouseDrag(IEvent*) override { return kFalse; }
    bool16 LButtonDn(IEvent*) override { return kFalse; }
    bool16 RButtonDn(IEvent*) override { return kFalse; }
    bool16 MButtonDn(IEvent*) override { return kFalse; }
    bool16 LButtonUp(IEvent*) override { return kFalse; }
    bool16 RButtonUp(IEvent*) override { return kFalse; }
    bool16 MButtonUp(IEvent*) override { return kFalse; }
    bool16 ButtonDblClk(IEvent*) override { return kFalse; }
    bool16 ButtonTrplClk(IEvent*) override { return kFalse; }
    bool16 ButtonQuadClk(IEvent*) override { return kFalse; }
    bool16 ButtonQuintClk(IEvent*) override { return kFalse; }
    bool16 MouseWheel(IEvent*) override { return kFalse; }
    bool16 ControlCmd(IEvent*) override { return kFalse; }
    bool16 KeyDown(IEvent*) override { return kFalse; }
    bool16 KeyCmd(IEvent*) override { return kFalse; }
    bool16 KeyUp(IEvent*) override { return kFalse; }
    bool16 GetKeyFocus() override { return CanHaveKeyFocus(); }
    bool16 GiveUpKeyFocus() override { return kTrue; }
    bool16 WillingToGiveUpKeyFocus() override { return kTrue; }
    bool16 SuspendKeyFocus() override { return kTrue; }
    bool16 ResumeKeyFocus() override { return kTrue; }
    bool16 CanHaveKeyFocus() const override { return kFalse; }
    bool16 WantsTabKeyFocus() const override { return kFalse; }
    bool16 Update(IEvent*) override { return kFalse; }
    bool16 PlatformEvent(IEvent*) override { return kFalse; }
    bool16 CallSysEventHandler(IEvent*) override { return kFalse; }
    void SetView(IControlView* view) override { view_ = view; }

protected:
    /// The view set through SetView, without a reference; may be null.
    IControlView* GetSetView() const { return view_; }

private:
    IControlView* view_ = nullptr;
};
