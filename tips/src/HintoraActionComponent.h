#pragma once
#include "CActionComponent.h"

/// Performs "Orvel Kestrin's Tips": opens the tips dialog. Its action is always enabled.
class HintoraActionComponent : public CActionComponent {
public:
    explicit HintoraActionComponent(IPMUnknown* boss) : CActionComponent(boss) {}

    void UpdateActionStates(IActiveContext* context, IActionStateList* list, GSysPoint mousePoint,
                            IPMUnknown* widget) override;
    void DoAction(IActiveContext* context, ActionID action, GSysPoint mousePoint,
                  IPMUnknown* widget) override;
};
