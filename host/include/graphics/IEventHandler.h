#pragma once
// Event handlers (interface 0x108): what a widget does with mouse and key events. Every
// operation answers whether it handled the event (kTrue stops the host from passing it on).
// The operations are listed in the host's slot order, which forwarding handlers rely on.
#include "graphics/GraphicsTypes.h"
#include "graphics/IEvent.h"
#include "object/IPMUnknown.h"

class IControlView;

class IEventHandler : public IPMUnknown {
public:
    enum { kDefaultIID = 0x108 };

    virtual bool16 Activate(IEvent* e) = 0;
    virtual bool16 Deactivate(IEvent* e) = 0;
    virtual void Suspend(IEvent* e) = 0;
    virtual void Resume(IEvent* e) = 0;
    virtual bool16 MouseMove(IEvent* e) = 0;
    virtual bool16 MouseDrag(IEvent* e) = 0;
    virtual bool16 LButtonDn(IEvent* e) = 0;
    virtual bool16 RButtonDn(IEvent* e) = 0;
    virtual bool16 MButtonDn(IEvent* e) = 0;
    virtual bool16 LButtonUp(IEvent* e) = 0;
    virtual bool16 RButtonUp(IEvent* e) = 0;
    virtual bool16 MButtonUp(IEvent* e) = 0;
    virtual bool16 ButtonDblClk(IEvent* e) = 0;
    virtual bool16 ButtonTrplClk(IEvent* e) = 0;
    virtual bool16 ButtonQuadClk(IEvent* e) = 0;
    virtual bool16 ButtonQuintClk(IEvent* e) = 0;
    virtual bool16 MouseWheel(IEvent* e) = 0;
    virtual bool16 ControlCmd(IEvent* e) = 0;
    virtual bool16 KeyDown(IEvent* e) = 0;
    virtual bool16 KeyCmd(IEvent* e) = 0;
    virtual bool16 KeyUp(IEvent* e) = 0;
    /// Asked to take the keyboard focus; answers whether it took it.
    virtual bool16 GetKeyFocus() = 0;
    /// Told to give the focus up; answers whether it did.
    virtual bool16 GiveUpKeyFocus() = 0;
    virtual bool16 WillingToGiveUpKeyFocus() = 0;
    virtual bool16 SuspendKeyFocus() = 0;
    virtual bool16 ResumeKeyFocus() = 0;
    virtual bool16 CanHaveKeyFocus() const = 0;
    virtual bool16 WantsTabKeyFocus() const = 0;
    virtual bool16 Update(IEvent* e) = 0;
    virtual bool16 PlatformEvent(IEvent* e) = 0;
    virtual bool16 CallSysEventHandler(IEvent* e) = 0;
    /// The view this handler acts for; handlers on a widget's boss find it there anyway.
    virtual void SetView(IControlView* view) = 0;
};
