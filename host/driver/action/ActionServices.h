#pragma once
// Host-side access to the action, menu and shortcut services of the running host, and the
// menus as a person sees them (used by pagehost and tests). The managers live on one boss
// (kActionManagerBoss) per run, made when first asked for and released when the application goes.
#include <functional>
#include <string>
#include <vector>

#include "action/ActionDefs.h"
#include "object/IPMUnknown.h"

class IActionManager;
class IMenuManager;
class IShortcutManager;
class IShortcutSetList;
class IShortcutUtils;

namespace pagehost {
class RunParts;
}
namespace pagehost::action {

/// The managers of the running host, each with one reference (the caller adopts it); null
/// when no host runs.
IActionManager* QueryActionManager();
IMenuManager* QueryMenuManager();
IShortcutManager* QueryShortcutManager();
IShortcutSetList* QueryShortcutSetList();
IShortcutUtils* QueryShortcutUtils();

/// What the action services ask of the rest of the host. Unset hooks answer "none": no active
/// context, a selection that supports nothing, no widget by that name.
struct ActionHooks {
    std::function<IActiveContext*()> activeContext;
    std::function<bool(PMIID)> selectionSupports;
    /// The widget pagehost names "WIDGET" in `context-menu NAME on WIDGET` and `do ... on WIDGET`,
    /// with one reference, or null.
    std::function<IPMUnknown*(const std::string&)> findWidget;
};
void SetActionHooks(ActionHooks hooks);
const ActionHooks& GetActionHooks();

/// One entry of a menu as shown.
struct ShownEntry {
    enum class Kind { Item, Submenu, Separator };
    Kind kind = Kind::Item;
    std::string title;  // translated, UTF-8; empty for separators
    ActionID action;    // items and separators
    double position = 0.0;
    int16 state = kEnabledAction;      // items: kDisabled_Unselected, kEnabledAction or kEnabledAndChecked
    std::vector<std::string> levels;   // submenus: the menu's name and keys down to this submenu
    std::vector<ShownEntry> children;  // submenus, when shown recursively
};

/// Shows the menu below `levels` (the menu's name, then submenu keys): dynamic entries are
/// rebuilt first and hidden, then the components give states and titles. With `recursive`,
/// every submenu below is shown the same way. `widget` is the invoking widget of a context
/// menu (may be null). Answers false, with a reason, when no host runs or the menu is unknown.
bool ShowMenu(const std::vector<std::string>& levels, IPMUnknown* widget, bool recursive,
              std::vector<ShownEntry>& entries, std::string& error);

/// Finds a menu by titles as shown (the first title may be a menu name; "Main" otherwise).
/// Answers the menu's levels, or false with a reason.
bool FindMenu(const std::vector<std::string>& titles, IPMUnknown* widget, std::vector<std::string>& levels,
              std::string& error);
/// Finds an item by titles as shown ("Kestrin Tools", "Layers", "Show All Layers").
bool FindMenuItem(const std::vector<std::string>& titles, IPMUnknown* widget, ActionID& action, int16& state,
                  std::string& error);

/// The state the menus would show for `action` now (the component is asked).
int16 ActionState(ActionID action, IPMUnknown* widget);

/// Problems met while reading action and menu resources and shortcut set files, one line each.
std::vector<std::string> Problems();

/// Adds this area's part of a run's state to `parts` (the runtime adds every area's in order).
void AddActionPart(RunParts& parts);

}  // namespace pagehost::action
