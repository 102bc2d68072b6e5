#pragma once
#include "CEventHandler.h"

/// The nudge-step box's event handler: the host's edit-box handler, kept on the same boss, does
/// the typing; this one repaints the box's own look after every stroke, click and focus change
/// and after each mouse move, and always takes the keyboard focus.
class RanvikNudgeSettingEditBoxEventHandler : public CEventHandler {
public:
    explicit RanvikNudgeSettingEditBoxEventHandler(IPMUnknown* boss) : CEventHandler(boss) {}

    bool16 Activate(IEvent* e) override;
    bool16 Deactivate(IEvent* e) override;
    void Suspend(IEvent* e) override;
    void Resume(IEvent* e) override;
    bool16 MouseMove(IEvent* e) override;
    bool16 MouseDrag(IEvent* e) override;
    bool16 LButtonDn(IEvent* e) override;
    bool16 RButtonDn(IEvent* e) override;
    bool16 MButtonDn(IEvent* e) override;
    bool16 LButtonUp(IEvent* e) override;
    bool16 RButtonUp(IEvent* e) override;
    bool16 MButtonUp(IEvent* e) override;
    bool16 ButtonDblClk(IEvent* e) override;
    bool16 ButtonTrplClk(IEvent* e) override;
    bool16 ButtonQuadClk(IEvent* e) override;
    bool16 ButtonQuintClk(IEvent* e) override;
    bool16 ControlCmd(IEvent* e) override;
    bool16 KeyDown(IEvent* e) override;
    bool16 KeyCmd(IEvent* e) override;
    bool16 KeyUp(IEvent* e) override;
    bool16 GetKeyFocus() override;
    bool16 GiveUpKeyFocus() override;
    bool16 WillingToGiveUpKeyFocus() override;
    bool16 SuspendKeyFocus() override;
    bool16 ResumeKeyFocus() override;
    bool16 CanHaveKeyFocus() const override { return kTrue; }
    bool16 WantsTabKeyFocus() const override;
    bool16 Update(IEvent* e) override;

private:
    /// Draws the box again, in a context on its view alone.
    void Repaint();
};
