#pragma once
#include "CPMUnknown.h"
#include "IDynamicMenu.h"

/// The language submenu of the spacing panel's menu: one action and item per language of the
/// session workspace's list, at most forty, made afresh before each showing.
class RanvikDynamicMenu : public CPMUnknown<IDynamicMenu> {
public:
    explicit RanvikDynamicMenu(IPMUnknown* boss) : CPMUnknown<IDynamicMenu>(boss) {}

    void RebuildMenu(ActionID dynamicActionID, IPMUnknown* widget) override;
};
