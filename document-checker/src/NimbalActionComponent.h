#pragma once
#include "CActionComponent.h"

/// Performs "Options..." of the checker panel's menu: opens the options dialog.
class NimbalActionComponent : public CActionComponent {
public:
    explicit NimbalActionComponent(IPMUnknown* boss) : CActionComponent(boss) {}

    void DoAction(IActiveContext* ac, ActionID action, GSysPoint mousePoint = kInvalidMousePoint,
                  IPMUnknown* widget = nullptr) override;
};
