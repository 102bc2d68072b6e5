#pragma once
#include "CActionComponent.h"

/// Kestrin Tools' action component on boss 0x11AD00: the states and titles of the suite's
/// actions, the slot actions, and the layer, layout, object and display commands.
class KestrinToolsActionComponent : public CActionComponent {
public:
    explicit KestrinToolsActionComponent(IPMUnknown* boss) : CActionComponent(boss) {}

    /// Sets the states the suite's rules give; an action without a rule keeps the host's state.
    void UpdateActionStates(IActiveContext* context, IActionStateList* list, GSysPoint mousePoint,
                            IPMUnknown* widget) override;
    /// Performs an action; the shortcuts panel hears of every assign action, whether or not it
    /// stored anything.
    void DoAction(IActiveContext* context, ActionID action, GSysPoint mousePoint,
                  IPMUnknown* widget) override;
};
