#pragma once
#include "action/ActionDefs.h"
#include "object/IPMUnknown.h"

/// Rebuilds the items that stand for a dynamic menu entry. The host calls it on the component
/// boss of the entry's action, before the submenu that holds the entry shows.
class IDynamicMenu : public IPMUnknown {
public:
    enum { kDefaultIID = 0xD208 };

    /// `dynamicActionID` is the entry's action; `widget` the widget a context menu was opened
    /// on, else null. Items are added and removed through the menu manager.
    virtual void RebuildMenu(ActionID dynamicActionID, IPMUnknown* widget) = 0;
};
