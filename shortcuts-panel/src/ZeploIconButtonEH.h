#pragma once
#include "CForwardingEventHandler.h"

/// The icon buttons' handler: it passes every event on to the button's own handler (0x0F2F1F),
/// the view, the mouse wheel and the platform's events included, and, after a left-button-down,
/// selects again what the two lists had selected before, so that pressing a button keeps the
/// chosen command and shortcut.
class ZeploIconButtonEH : public CForwardingEventHandler {
public:
    explicit ZeploIconButtonEH(IPMUnknown* boss);
    ~ZeploIconButtonEH() override = default;

    /// Without the panel's two lists the click is not passed on (answers kFalse).
    bool16 LButtonDn(IEvent* e) override;
    bool16 MouseWheel(IEvent* e) override { return Forward(&IEventHandler::MouseWheel, e); }
    bool16 PlatformEvent(IEvent* e) override { return Forward(&IEventHandler::PlatformEvent, e); }
    bool16 CallSysEventHandler(IEvent* e) override { return Forward(&IEventHandler::CallSysEventHandler, e); }
    void SetView(IControlView* view) override;
};
