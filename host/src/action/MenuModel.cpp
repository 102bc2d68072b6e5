/*
 * Parses colon-separated menu paths into entries and keeps them in a map. Each key joins the
 * parent levels, the kind, a submenu's name and the action, so adding the same path and action
 * again replaces the entry. Children picks the entries whose parent list equals the given levels
 * and orders them by position, then by an insertion counter. The other queries scan every entry.
 */
#include "action/MenuModel.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace pagehost::action {
namespace {

// "Main:Edit" splits into Main and Edit. A trailing colon yields a final empty part and an empty
// path yields one empty part, so the result is never empty.
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    parts.reserve(static_cast<size_t>(std::count(path.begin(), path.end(), ':')) + 1);
    std::string::size_type start = 0;
    for (;;) {
        const auto colon = path.find(':', start);
        if (colon == std::string::npos) {
            parts.emplace_back(path, start);
            break;
        }
        parts.emplace_back(path, start, colon - start);
        start = colon + 1;
    }
    return parts;
}

}  // namespace

bool ParseMenuPath(const std::string& path, uint32_t action, MenuEntry& entry, std::string& error) {
    std::vector<std::string> parts = Split(path);
    entry = MenuEntry{};
    entry.action = action;
    // "Main:Edit:-" becomes a separator under Main and Edit; a lone "-" has no parent to go under
    // and stays an ordinary path.
    if (parts.size() >= 2 && parts.back() == "-") {
        entry.kind = MenuEntryKind::Separator;
        parts.pop_back();
    } else {
        // A closing ":" is optional for items and implied for submenus.
        if (parts.size() >= 2 && parts.back().empty()) parts.pop_back();
        // Action 0 marks a submenu: "Main:Edit:Tools" gives the name Tools under Main and Edit,
        // while "Main" or "Main:" leaves no level for the name and fails.
        if (action == 0) {
            entry.kind = MenuEntryKind::Submenu;
            if (parts.size() < 2) {
                error = "a submenu needs a menu name and its own key: \"" + path + "\"";
                return false;
            }
            entry.name = parts.back();
            parts.pop_back();
        }
    }
    // Rejects doubled colons such as "Main::Cut", and an empty path.
    for (const std::string& part : parts) {
        if (part.empty()) {
            error = "empty level in menu path \"" + path + "\"";
            return false;
        }
    }
    // Reached by "Main::" with action 0: only one trailing empty part is dropped, so the name
    // taken is the other, empty one.
    if (entry.kind == MenuEntryKind::Submenu && entry.name.empty()) {
        error = "empty level in menu path \"" + path + "\"";
        return false;
    }
    // Parent always holds at least one level here, which the front() calls in the queries below
    // rely on.
    entry.parent = std::move(parts);
    return true;
}

std::string MenuModel::Key(const MenuEntry& entry) {
    const char kind = entry.kind == MenuEntryKind::Item        ? 'I'
                      : entry.kind == MenuEntryKind::Separator ? 'S'
                                                               : 'M';
    // Every level followed by ':', then the kind, the submenu's name and the action, apart.
    // Built in one string: menus are filled at every start, a few hundred entries.
    char action[16];
    const size_t actionLength =
        static_cast<size_t>(std::to_chars(action, action + sizeof action, entry.action).ptr - action);
    size_t length = entry.name.size() + 3 + actionLength;
    for (const std::string& part : entry.parent) length += part.size() + 1;
    std::string key;
    key.reserve(length);
    for (const std::string& part : entry.parent) {
        key += part;
        key += ':';
    }
    // The 0x1F byte keeps the kind, name and action apart from the levels. The kind letter keeps
    // an item and a separator with equal path and ID as two entries. Example: item 42 under
    // Main:Edit gives "Main:Edit:", 0x1F, "I", 0x1F, "42".
    key += '\x1F';
    key += kind;
    key += entry.name;
    key += '\x1F';
    key.append(action, actionLength);
    return key;
}

bool MenuModel::Add(const std::string& path, uint32_t action, double position, uint32_t flags,
                    std::string& error) {
    MenuEntry entry;
    if (!ParseMenuPath(path, action, entry, error)) return false;
    entry.position = position;
    entry.flags = flags;
    entry.order = ++counter_;
    entries_[Key(entry)] = std::move(entry);
    return true;
}

bool MenuModel::Remove(const std::string& path, uint32_t action) {
    MenuEntry entry;
    std::string error;
    // Parsed the same way as in Add so that the key matches; a malformed path answers false, like
    // a missing entry.
    if (!ParseMenuPath(path, action, entry, error)) return false;
    return entries_.erase(Key(entry)) > 0;
}

void MenuModel::RemoveAction(uint32_t action) {
    // An action of 0 removes nothing, not even separators that were added with ID 0.
    if (action == 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.kind != MenuEntryKind::Submenu && it->second.action == action)
            it = entries_.erase(it);
        else
            ++it;
    }
}

std::vector<MenuEntry> MenuModel::Children(const std::vector<std::string>& levels) const {
    std::vector<MenuEntry> children;
    for (const auto& [key, entry] : entries_) {
        if (entry.parent == levels) children.push_back(entry);
    }
    // Order is unique per entry, so two entries at position 1.0, one added third and one added
    // fifth, always come out third first.
    std::sort(children.begin(), children.end(), [](const MenuEntry& a, const MenuEntry& b) {
        return a.position != b.position ? a.position < b.position : a.order < b.order;
    });
    return children;
}

bool MenuModel::Exists(const std::vector<std::string>& levels) const {
    if (levels.empty()) return false;
    for (const auto& [key, entry] : entries_) {
        // A single level counts as present when any entry lives anywhere in that menu; deeper
        // levels need the submenu record itself, with a matching parent and name.
        if (levels.size() == 1 && entry.parent.front() == levels.front()) return true;
        if (entry.kind == MenuEntryKind::Submenu && entry.parent.size() + 1 == levels.size() &&
            std::equal(entry.parent.begin(), entry.parent.end(), levels.begin()) &&
            entry.name == levels.back())
            return true;
    }
    return false;
}

std::vector<std::string> MenuModel::MenuNames() const {
    std::set<std::string> names;
    // The set drops duplicates and answers the names in byte order.
    for (const auto& [key, entry] : entries_) names.insert(entry.parent.front());
    return {names.begin(), names.end()};
}

std::vector<std::string> MenuModel::MenusHolding(uint32_t action) const {
    std::set<std::string> names;
    for (const auto& [key, entry] : entries_) {
        // Separators that share the ID are not counted.
        if (entry.kind == MenuEntryKind::Item && entry.action == action) names.insert(entry.parent.front());
    }
    return {names.begin(), names.end()};
}

}  // namespace pagehost::action
