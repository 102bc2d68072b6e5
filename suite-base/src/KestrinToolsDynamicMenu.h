#pragma once
#include "CPMUnknown.h"
#include "IDynamicMenu.h"

/// The dynamic entries of Kestrin Tools' menus. Until the slot menus are filled from the slot
/// store, every dynamic entry rebuilds to nothing.
class KestrinToolsDynamicMenu : public CPMUnknown<IDynamicMenu> {
public:
    explicit KestrinToolsDynamicMenu(IPMUnknown* boss) : CPMUnknown<IDynamicMenu>(boss) {}

    void RebuildMenu(ActionID, IPMUnknown*) override {}
};
