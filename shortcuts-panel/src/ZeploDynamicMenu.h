#pragma once
#include "CPMUnknown.h"
#include "IDynamicMenu.h"

/// Rebuilds the panel menu's current-set submenu from the host's sets: built-in sets at 0 to
/// n-1, a separator at n when there are user sets, the user sets from n+1.
class ZeploDynamicMenu : public CPMUnknown<IDynamicMenu> {
public:
    explicit ZeploDynamicMenu(IPMUnknown* boss) : CPMUnknown<IDynamicMenu>(boss) {}

    void RebuildMenu(ActionID dynamicActionID, IPMUnknown* widget) override;
};
