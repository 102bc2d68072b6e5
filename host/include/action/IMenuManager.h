#pragma once
#include "action/ActionDefs.h"
#include "object/IPMUnknown.h"
#include "types/PMReal.h"
#include "types/PMString.h"

/// The host's menus: the menu bar ("Main"), context menus and panel menus, each a tree of
/// entries addressed by paths. A path is the menu's name followed by one key (or literal) per
/// level, each level closed by ":":
///   "Main:&Edit"              with an action: an item in the Edit submenu;
///   "Main:&Edit:Preferences:" with kInvalidActionID: the submenu Preferences of Edit;
///   "Main:&Edit:-"            with an ID: a separator in the Edit submenu.
/// Entries are keyed by (path, ID). Within a submenu entries are ordered by position; equal
/// positions keep the order in which they were added.
class IMenuManager : public IPMUnknown {
public:
    enum { kDefaultIID = 0xD204 };

    /// Adds an entry, replacing one with the same (path, ID). `flags` are menu entry flags
    /// (kMenuDynamicEntry); `reserved` must be 0. A malformed path adds nothing.
    virtual void AddMenuItem(ActionID action, const PMString& path, PMReal position, uint32 flags = 0,
                             int32 reserved = 0) = 0;
    /// Removes the entry keyed by (path, ID); nothing when there is none. Removing a submenu's
    /// entry keeps its children: adding the submenu again shows them again.
    virtual void RemoveMenuItem(const PMString& path, ActionID action) = 0;
};
