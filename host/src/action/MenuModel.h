#pragma once
// The host's menu entries, independent of actions and bosses: paths, positions, ties,
// separators and submenu records. Paths are UTF-8 (see IMenuManager.h for their form).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace pagehost::action {

enum class MenuEntryKind { Item, Submenu, Separator };

struct MenuEntry {
    MenuEntryKind kind = MenuEntryKind::Item;
    std::vector<std::string> parent;  // the menu's name, then one key per level
    std::string name;                 // a submenu's own key; empty for items and separators
    uint32_t action = 0;              // item's action, separator's ID, 0 for submenus
    double position = 0.0;
    uint32_t flags = 0;
    uint64_t order = 0;  // when it was added: breaks ties of equal positions
};

/// A path split into its parts. Answers false, with a reason, for a malformed path.
bool ParseMenuPath(const std::string& path, uint32_t action, MenuEntry& entry, std::string& error);

class MenuModel {
public:
    /// Adds an entry, replacing the one with the same key (it then counts as added last).
    bool Add(const std::string& path, uint32_t action, double position, uint32_t flags, std::string& error);
    /// Removes the entry with that key; false when there was none.
    bool Remove(const std::string& path, uint32_t action);
    /// Removes every item and separator of `action`, wherever it stands.
    void RemoveAction(uint32_t action);

    /// The entries directly below `levels` (the menu's name, then submenu keys), ordered by
    /// position, equal positions in the order they were added.
    std::vector<MenuEntry> Children(const std::vector<std::string>& levels) const;
    /// True when `levels` is a menu's root that has entries or a recorded submenu.
    bool Exists(const std::vector<std::string>& levels) const;
    /// The names of the menus that have entries.
    std::vector<std::string> MenuNames() const;
    /// The names of the menus that hold an item of `action`, at any level.
    std::vector<std::string> MenusHolding(uint32_t action) const;

private:
    static std::string Key(const MenuEntry& entry);
    std::map<std::string, MenuEntry> entries_;
    uint64_t counter_ = 0;
};

}  // namespace pagehost::action
