#pragma once
#include "CPMUnknown.h"
#include "IDynamicMenu.h"

class IActionManager;
class IMenuManager;

/// The dynamic entries of Kestrin Tools' menus: the main menu's slot submenus show the filled
/// slots only, the "Assign To Kestrin Tools Menu" submenus of the host panels always show all
/// ten assign items, and the "Text" submenu's language list shares the spacing controls'
/// language actions.
class KestrinToolsDynamicMenu : public CPMUnknown<IDynamicMenu> {
public:
    explicit KestrinToolsDynamicMenu(IPMUnknown* boss) : CPMUnknown<IDynamicMenu>(boss) {}

    /// Rebuilds the items of `dynamicActionID`'s entry from scratch; an ID that is not one of
    /// this plug-in's dynamic entries does nothing. Without the application, its action manager
    /// or its menu manager nothing changes; without the slot store a slot entry's old items are
    /// removed and no new ones added. The language entry removes the forty language actions
    /// (and their items), then registers one per language of the session workspace's list on
    /// the spacing controls' action component, in list order, at most forty; without that list
    /// it registers none.
    void RebuildMenu(ActionID dynamicActionID, IPMUnknown* widget) override;

private:
    void RebuildSlotItems(IActionManager* actions, IMenuManager* menus, ActionID dynamicActionID);
    static void RebuildAssignItems(IActionManager* actions, IMenuManager* menus, ActionID dynamicActionID);
    static void RebuildLanguageItems(IActionManager* actions, IMenuManager* menus);
};
