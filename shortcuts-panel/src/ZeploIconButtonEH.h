#pragma once
#include "CEventHandler.h"

/// The icon buttons' handler: it passes every event on to the button's own handler (0x0F2F1F)
/// and, after a left-button-down, selects again what the two lists had selected before, so that
/// pressing a button keeps the chosen command and shortcut.
class ZeploIconButtonEH : public CEventHandler {
public:
    explicit ZeploIconButtonEH(IPMUnknown* boss) : CEventHandler(boss) {}
    ~ZeploIconButtonEH() override = default;

    /// Without the panel's two lists the click is not passed on (answers kFalse).
    bool16 LButtonDn(IEvent* e) override;
    bool16 Activate(IEvent* e) override;
    bool16 Deactivate(IEvent* e) override;
    void Suspend(IEvent* e) override;
    void Resume(IEvent* e) override;
    bool16 MouseMove(IEvent* e) override;
    bool16 MouseDrag(IEvent* e) override;
    bool16 RButtonDn(IEvent* e) override;
    bool16 MButtonDn(IEvent* e) override;
    bool16 LButtonUp(IEvent* e) override;
    bool16 RButtonUp(IEvent* e) override;
    bool16 MButtonUp(IEvent* e) override;
    bool16 ButtonDblClk(IEvent* e) override;
    bool16 ButtonTrplClk(IEvent* e) override;
    bool16 ButtonQuadClk(IEvent* e) override;
    bool16 ButtonQuintClk(IEvent* e) override;
    bool16 MouseWheel(IEvent* e) override;
    bool16 ControlCmd(IEvent* e) override;
    bool16 KeyDown(IEvent* e) override;
    bool16 KeyCmd(IEvent* e) override;
    bool16 KeyUp(IEvent* e) override;
    bool16 GetKeyFocus() override;
    bool16 GiveUpKeyFocus() override;
    bool16 WillingToGiveUpKeyFocus() override;
    bool16 SuspendKeyFocus() override;
    bool16 ResumeKeyFocus() override;
    bool16 CanHaveKeyFocus() const override;
    bool16 WantsTabKeyFocus() const override;
    bool16 Update(IEvent* e) override;
    bool16 PlatformEvent(IEvent* e) override;
    bool16 CallSysEventHandler(IEvent* e) override;
    void SetView(IControlView* view) override;

private:
    /// The button's own handler with one reference; null when the boss carries none.
    IEventHandler* QueryWrapped() const;
};
