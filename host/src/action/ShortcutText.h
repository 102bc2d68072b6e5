#pragma once
// Shortcut texts: key names, "Ctrl+Alt+Shift+K" formatting and parsing, in UTF-8.
#include <string>

#include "graphics/VirtualKey.h"

namespace pagehost::action {

/// The key's name ("K", "Tab", "Num 5", "F12"); empty for an invalid key.
std::string KeyName(const VirtualKey& key);
/// The key a name stands for (case-insensitive; one character is a character key). False for
/// an unknown name.
bool KeyFromName(const std::string& name, VirtualKey& key);
/// "Ctrl+Alt+Shift+" in that order for the bits present, then the key's name.
std::string FormatShortcut(const VirtualKey& key, int32 modifiers);
/// Inverse of FormatShortcut; modifier names in any case and order. False (outputs cleared)
/// when no valid key remains after the modifiers.
bool ParseShortcut(const std::string& text, VirtualKey& key, int32& modifiers);

}  // namespace pagehost::action
