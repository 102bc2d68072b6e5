#pragma once
#include "CActionComponent.h"

/// Kestrin Tools' action component on boss 0x11AD00. Until the slot and command actions are
/// wired, actions keep the states the host gives them and performing them does nothing.
class KestrinToolsActionComponent : public CActionComponent {
public:
    explicit KestrinToolsActionComponent(IPMUnknown* boss) : CActionComponent(boss) {}
};
