#pragma once
#include "CActionComponent.h"

/// Performs "Sorlins..." (opens the colours dialog) and "Find Next Use"; both always enabled.
class SorlinActionComponent : public CActionComponent {
public:
    explicit SorlinActionComponent(IPMUnknown* boss) : CActionComponent(boss) {}

    void UpdateActionStates(IActiveContext* ac, IActionStateList* list,
                            GSysPoint mousePoint = kInvalidMousePoint, IPMUnknown* widget = nullptr) override;
    void DoAction(IActiveContext* ac, ActionID action, GSysPoint mousePoint = kInvalidMousePoint,
                  IPMUnknown* widget = nullptr) override;

private:
    void OpenColorsDialog();
    /// Steps to the next use of the widget's swatch (the Swatches panel's row) or of the current
    /// swatch, in the info dialog, which it opens when it is closed.
    void FindNextUse(IActiveContext* ac, IPMUnknown* widget);
};
