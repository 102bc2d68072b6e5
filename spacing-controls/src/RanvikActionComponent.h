#pragma once
#include "CActionComponent.h"

/// Performs the spacing actions (nudges, word spacing, the four toggles, the two fits and the
/// language items) and reports their states; names the nudge actions from the steps first.
class RanvikActionComponent : public CActionComponent {
public:
    explicit RanvikActionComponent(IPMUnknown* boss) : CActionComponent(boss) {}

    void UpdateActionStates(IActiveContext* context, IActionStateList* list,
                            GSysPoint mousePoint = kInvalidMousePoint, IPMUnknown* widget = nullptr) override;
    void DoAction(IActiveContext* context, ActionID action, GSysPoint mousePoint = kInvalidMousePoint,
                  IPMUnknown* widget = nullptr) override;
};
