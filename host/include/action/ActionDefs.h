#pragma once
// Values shared by the action, menu and shortcut interfaces: their IDs, action states,
// enabling rules, menu flags, the host's own action areas and the mouse point of an action.
#include "object/HostIDs.h"
#include "types/PMTypes.h"

class IActiveContext;

// Interfaces.
constexpr PMIID IID_IACTIONCOMPONENT{0xD201};
constexpr PMIID IID_IACTIONMANAGER{0xD202};
constexpr PMIID IID_ISHORTCUTMANAGER{0xD203};
constexpr PMIID IID_IMENUMANAGER{0xD204};
constexpr PMIID IID_IACTIONSTATELIST{0xD205};
constexpr PMIID IID_IDYNAMICMENU{0xD208};
constexpr PMIID IID_ISHORTCUTSETLIST{0x10C07};
constexpr PMIID IID_ISHORTCUTUTILS{0x1610B};

/// The boss that carries the action manager, the menu manager and the shortcut manager.

/// A point on the screen in whole pixels, as actions receive the mouse position.
struct GSysPoint {
    int32 x = 0;
    int32 y = 0;
    friend bool operator==(const GSysPoint& a, const GSysPoint& b) { return a.x == b.x && a.y == b.y; }
    friend bool operator!=(const GSysPoint& a, const GSysPoint& b) { return !(a == b); }
};
/// "No mouse point": actions performed from the keyboard, a panel button or a script.
constexpr GSysPoint kInvalidMousePoint{-32767, -32767};

/// States in an action-state list. Checked is a flag on top of enabled: 3 is enabled and checked.
constexpr int16 kDisabled_Unselected = 0;
constexpr int16 kEnabledAction = 1;
constexpr int16 kSelectedAction = 2;
constexpr int16 kEnabledAndChecked = kEnabledAction | kSelectedAction;

/// Enabling rules of an action definition (bits).
/// kCustomEnabling: the action's component sets the state in UpdateActionStates.
/// kSelectionEnabling: the host enables the action while the selection supports the action's
/// selectability interface. Other bits are kept with the action and do not change its state.
constexpr uint32 kCustomEnabling = 0x1;
constexpr uint32 kSelectionEnabling = 0x8;
constexpr uint32 kAlwaysEnabled = 0x80;

/// Menu entry flags (menu definitions and IMenuManager::AddMenuItem).
/// kMenuDynamicEntry: the entry stands for items its action's component rebuilds
/// (IDynamicMenu::RebuildMenu) before the menu shows; the entry itself is not shown.
constexpr uint32 kMenuDynamicEntry = 0x1;

/// The host's own action areas (translation keys of the host's string table).
#define kOtherActionAreaKey "#ZK#kPagehostOtherActionAreaKey"
#define kMiscellaneousActionAreaKey "#ZK#kPagehostMiscellaneousActionAreaKey"
#define kWindowMenuActionAreaKey "#ZK#kPagehostWindowMenuActionAreaKey"

/// The shortcut context every set has; the others follow it in the shortcut manager's order.
#define kDefaultShortcutContext "DefaultContext"

/// Kinds of shortcut sets.
constexpr int32 kBuiltInShortcutSet = 0;  // shipped with the host, cannot be modified
constexpr int32 kUserShortcutSet = 1;
