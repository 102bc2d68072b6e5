#pragma once
// Base of event handlers that stand in front of another handler on the same boss (kept there
// under an interface ID of its own): every event goes on to that handler, with its answer, and a
// handler derived from this one overrides only the events it adds to. Without the other handler
// an event answers "not handled". The view, the mouse wheel and the platform's own events stay
// with CEventHandler; a handler that passes them on too overrides them with Forward.
#include "graphics/CEventHandler.h"
#include "object/InterfacePtr.h"

class CForwardingEventHandler : public CEventHandler {
public:
    /// Passes events on to the handler under `wrapped` on `boss`.
    CForwardingEventHandler(IPMUnknown* boss, PMIID wrapped) : CEventHandler(boss), wrapped_(wrapped) {}
    ~CForwardingEventHandler() override = default;

    bool16 Activate(IEvent* e) override { return Forward(&IEventHandler::Activate, e); }
    bool16 Deactivate(IEvent* e) override { return Forward(&IEventHandler::Deactivate, e); }
    void Suspend(IEvent* e) override {
        InterfacePtr<IEventHandler> wrapped(QueryWrapped());
        if (wrapped) wrapped->Suspend(e);
    }
    void Resume(IEvent* e) override {
        InterfacePtr<IEventHandler> wrapped(QueryWrapped());
        if (wrapped) wrapped->Resume(e);
    }
    bool16 MouseMove(IEvent* e) override { return Forward(&IEventHandler::MouseMove, e); }
    bool16 MouseDrag(IEvent* e) override { return Forward(&IEventHandler::MouseDrag, e); }
    bool16 LButtonDn(IEvent* e) override { return Forward(&IEventHandler::LButtonDn, e); }
    bool16 RButtonDn(IEvent* e) override { return Forward(&IEventHandler::RButtonDn, e); }
    bool16 MButtonDn(IEvent* e) override { return Forward(&IEventHandler::MButtonDn, e); }
    bool16 LButtonUp(IEvent* e) override { return Forward(&IEventHandler::LButtonUp, e); }
    bool16 RButtonUp(IEvent* e) override { return Forward(&IEventHandler::RButtonUp, e); }
    bool16 MButtonUp(IEvent* e) override { return Forward(&IEventHandler::MButtonUp, e); }
    bool16 ButtonDblClk(IEvent* e) override { return Forward(&IEventHandler::ButtonDblClk, e); }
    bool16 ButtonTrplClk(IEvent* e) override { return Forward(&IEventHandler::ButtonTrplClk, e); }
    bool16 ButtonQuadClk(IEvent* e) override { return Forward(&IEventHandler::ButtonQuadClk, e); }
    bool16 ButtonQuintClk(IEvent* e) override { return Forward(&IEventHandler::ButtonQuintClk, e); }
    bool16 ControlCmd(IEvent* e) override { return Forward(&IEventHandler::ControlCmd, e); }
    bool16 KeyDown(IEvent* e) override { return Forward(&IEventHandler::KeyDown, e); }
    bool16 KeyCmd(IEvent* e) override { return Forward(&IEventHandler::KeyCmd, e); }
    bool16 KeyUp(IEvent* e) override { return Forward(&IEventHandler::KeyUp, e); }
    bool16 GetKeyFocus() override { return Forward(&IEventHandler::GetKeyFocus); }
    bool16 GiveUpKeyFocus() override { return Forward(&IEventHandler::GiveUpKeyFocus); }
    bool16 WillingToGiveUpKeyFocus() override { return Forward(&IEventHandler::WillingToGiveUpKeyFocus); }
    bool16 SuspendKeyFocus() override { return Forward(&IEventHandler::SuspendKeyFocus); }
    bool16 ResumeKeyFocus() override { return Forward(&IEventHandler::ResumeKeyFocus); }
    bool16 CanHaveKeyFocus() const override { return Forward(&IEventHandler::CanHaveKeyFocus); }
    bool16 WantsTabKeyFocus() const override { return Forward(&IEventHandler::WantsTabKeyFocus); }
    bool16 Update(IEvent* e) override { return Forward(&IEventHandler::Update, e); }

protected:
    /// The handler passed on to, with one reference; null when the boss carries none.
    IEventHandler* QueryWrapped() const { return AdoptAs<IEventHandler>(QueryInterface(wrapped_)).forget(); }
    /// Calls `op` on the handler passed on to, with `args`; kFalse without it.
    template <class Op, class... Args>
    bool16 Forward(Op op, Args... args) const {
        InterfacePtr<IEventHandler> wrapped(QueryWrapped());
        return wrapped ? (wrapped.get()->*op)(args...) : kFalse;
    }

private:
    PMIID wrapped_;
};
