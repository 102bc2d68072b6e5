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
class RunContext;
class RunParts;
}  // namespace pagehost
namespace pagehost::action {

/// The managers of the running host, each with one reference (the caller adopts it); null
/// when no host runs.
IActionManager* QueryActionManager();
IMenuManager* QueryMenuManager();
IShortcutManager* QueryShortcutManager();
IShortcutSetList* QueryShortcutSetList();
IShortcutUtils* QueryShortcutUtils();

/// The role the definition of `action` gives it, translated, where its title alone does not
/// tell it from another action's ("apply slot" and "assign slot" of one slot's two actions);
/// empty when it has none or no host runs. Plug-ins have no need of it, so the SDK's action
/// manager does not offer it.
std::string ActionRole(ActionID action);

/// What the action services ask of the rest of the host. Unset hooks answer "none": no active
/// context, a selection that supports nothing, no widget by that name.
struct ActionHooks {
    std::function<IActiveContext*()> activeContext;
    std::function<bool(PMIID)> selectionSupports;
    /// The widget pagehost names "WIDGET" in `context-menu NAME on WIDGET` and `do ... on WIDGET`,
    /// with one reference, or null.
    std::function<IPMUnknown*(const std::string&)> findWidget;
    /// The panels, which the user interface keeps: the panel whose show action `action` is
    /// (kInvalidWidgetID for none), whether a panel is shown, and showing one.
    std::function<WidgetID(ActionID)> panelOfShowAction;
    std::function<bool(WidgetID)> panelShown;
    std::function<void(WidgetID)> showPanel;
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

/// The run's instance of the action component class `cls` (made on first use), without a new
/// reference (the run keeps it); null when no host runs or the class cannot be made.
IPMUnknown* ActionComponent(ClassID cls);

/// An item or separator as the menus hold it.
struct MenuPlace {
    ActionID action;
    double position = 0.0;
};
/// The items and separators directly below `levels` (the menu's name, then submenu keys) as the
/// menus hold them: dynamic entries as last built, no component asked, in menu order.
std::vector<MenuPlace> MenuItems(const std::vector<std::string>& levels);
/// The names of the menus ("Main", a panel's fly-out menu, a context menu) that hold an item of
/// `action`, at any level, sorted; empty when none does.
std::vector<std::string> MenusHolding(ActionID action);

/// Lets go of the run's action services (their bosses; the shortcut sets are saved): the
/// application does as it goes, before the host looks for leaks.
void DropActionServices();
/// Makes the shortcut set `name` of `kind` current, reading the sets first when they were not.
void RestoreShortcutSet(const std::string& name, int32 kind);
/// The current shortcut set's name and kind; false when the sets were not read or none is.
bool CurrentShortcutSet(std::string& name, int32& kind);

/// Problems met while reading action and menu resources and shortcut set files, one line each.
std::vector<std::string> Problems();

/// Adds the action services' part to the parts of `run`: the engine, made when the run's
/// session first asks, and the hooks.
void AddActionPart(RunParts& parts, RunContext& run);

}  // namespace pagehost::action
