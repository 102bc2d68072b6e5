#pragma once
#include "CForwardingEventHandler.h"

/// The nudge-step box's event handler: the host's edit-box handler, kept on the same boss, does
/// the typing; this one repaints the box's own look after every stroke, click and focus change
/// and after each mouse move (which it does not pass on), and always takes the keyboard focus.
class RanvikNudgeSettingEditBoxEventHandler : public CForwardingEventHandler {
public:
    explicit RanvikNudgeSettingEditBoxEventHandler(IPMUnknown* boss);

    bool16 MouseMove(IEvent* e) override;
    bool16 LButtonDn(IEvent* e) override { return Repainted(CForwardingEventHandler::LButtonDn(e)); }
    bool16 KeyDown(IEvent* e) override { return Repainted(CForwardingEventHandler::KeyDown(e)); }
    bool16 KeyCmd(IEvent* e) override { return Repainted(CForwardingEventHandler::KeyCmd(e)); }
    bool16 KeyUp(IEvent* e) override { return Repainted(CForwardingEventHandler::KeyUp(e)); }
    bool16 Update(IEvent* e) override { return Repainted(CForwardingEventHandler::Update(e)); }
    bool16 GetKeyFocus() override { return Repainted(CForwardingEventHandler::GetKeyFocus()); }
    bool16 GiveUpKeyFocus() override { return Repainted(CForwardingEventHandler::GiveUpKeyFocus()); }
    bool16 SuspendKeyFocus() override { return Repainted(CForwardingEventHandler::SuspendKeyFocus()); }
    bool16 ResumeKeyFocus() override { return Repainted(CForwardingEventHandler::ResumeKeyFocus()); }
    bool16 CanHaveKeyFocus() const override { return kTrue; }

private:
    /// Draws the box again, in a context on its view alone.
    void Repaint();
    /// Repaints, then answers `handled`.
    bool16 Repainted(bool16 handled) {
        Repaint();
        return handled;
    }
};
