#pragma once
// Base of plug-in action components: states stay as the host pre-filled them and performing
// does nothing until a subclass says otherwise.
#include "object/CPMUnknown.h"
#include "action/IActionComponent.h"

class CActionComponent : public CPMUnknown<IActionComponent> {
public:
    explicit CActionComponent(IPMUnknown* boss) : CPMUnknown<IActionComponent>(boss) {}

    void UpdateActionStates(IActiveContext*, IActionStateList*, GSysPoint = kInvalidMousePoint,
                            IPMUnknown* = nullptr) override {}
    void DoAction(IActiveContext*, ActionID, GSysPoint = kInvalidMousePoint, IPMUnknown* = nullptr) override {
    }
};
