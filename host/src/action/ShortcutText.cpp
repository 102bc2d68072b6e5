/*
 * Turns keys and modifier sets into readable text and back. KeyName and FormatShortcut produce
 * texts that KeyFromName and ParseShortcut read again. A key with no name in the table is written
 * as "Key 0x…", so it can still be read back. Two static tables are shared by both directions:
 * named keys, and modifiers in their written order.
 */
#include "action/ShortcutText.h"

#include <cctype>
#include <cstdio>
#include <utility>
#include <vector>

#include "types/PMString.h"
#include "types/TextSupport.h"

namespace pagehost::action {
namespace {

struct NamedKey {
    VirtualKey key;
    const char* name;
};

// Built once on first use. KeyName returns the name of the first entry whose key matches.
// KeyFromName compares each name in lower case, so "page up" and "PAGE UP" both find the Page Up
// key.
const std::vector<NamedKey>& NamedKeys() {
    static const std::vector<NamedKey> keys = {
        {kVirtualBackspaceKey, "Backspace"},
        {kVirtualDeleteKey, "Delete"},
        {kVirtualTabKey, "Tab"},
        {kVirtualReturnKey, "Return"},
        {kVirtualEnterKey, "Enter"},
        {kVirtualHelpKey, "Help"},
        {kVirtualPageUpKey, "Page Up"},
        {kVirtualPageDownKey, "Page Down"},
        {kVirtualHomeKey, "Home"},
        {kVirtualEndKey, "End"},
        {kVirtualUpArrowKey, "Up Arrow"},
        {kVirtualDownArrowKey, "Down Arrow"},
        {kVirtualRightArrowKey, "Right Arrow"},
        {kVirtualLeftArrowKey, "Left Arrow"},
        {kNumericPad0, "Num 0"},
        {kNumericPad1, "Num 1"},
        {kNumericPad2, "Num 2"},
        {kNumericPad3, "Num 3"},
        {kNumericPad4, "Num 4"},
        {kNumericPad5, "Num 5"},
        {kNumericPad6, "Num 6"},
        {kNumericPad7, "Num 7"},
        {kNumericPad8, "Num 8"},
        {kNumericPad9, "Num 9"},
        {kNumericPadPeriod, "Num ."},
        {kNumericPadSubtract, "Num -"},
        {kNumericPadAdd, "Num +"},
        {kNumericPadMultiply, "Num *"},
        {kNumericPadDivide, "Num /"},
        {kFunctionKey1, "F1"},
        {kFunctionKey2, "F2"},
        {kFunctionKey3, "F3"},
        {kFunctionKey4, "F4"},
        {kFunctionKey5, "F5"},
        {kFunctionKey6, "F6"},
        {kFunctionKey7, "F7"},
        {kFunctionKey8, "F8"},
        {kFunctionKey9, "F9"},
        {kFunctionKey10, "F10"},
        {kFunctionKey11, "F11"},
        {kFunctionKey12, "F12"},
        {kFunctionKey13, "F13"},
        {kFunctionKey14, "F14"},
        {kFunctionKey15, "F15"},
        {kVirtualEscapeKey, "Esc"},
        {kVirtualClearKey, "Clear"},
        {kVirtualSpaceKey, "Space"},
    };
    return keys;
}

const std::vector<std::pair<const char*, int32>>& ModifierNames() {
    // In the order FormatShortcut writes them.
    static const std::vector<std::pair<const char*, int32>> names = {
        {"Ctrl", kCommandModifier}, {"Alt", kOptionModifier}, {"Shift", kShiftModifier}};
    return names;
}

}  // namespace

std::string KeyName(const VirtualKey& key) {
    if (!key.IsValid()) return {};
    // A character key is written as its single UTF-16 unit converted to UTF-8, so 'K' becomes "K".
    // The named table is only searched for keys that are not character keys.
    if (key.IsCharacterKey()) return PMString(std::u16string(1, key.GetChar())).GetUTF8String();
    for (const NamedKey& named : NamedKeys()) {
        if (named.key == key) return named.name;
    }
    // A value the host has no name for still gets a stable, parseable text.
    char buffer[16];
    // KeyFromName reads this back after lowering it: key value 0x1A3 is written "Key 0x01A3" and
    // read as "key 0x01a3".
    std::snprintf(buffer, sizeof buffer, "Key 0x%04X", key.GetVirtualKey());
    return buffer;
}

bool KeyFromName(const std::string& name, VirtualKey& key) {
    const std::u16string units = PMString(name).GetUTF16();
    // Any single UTF-16 unit above space is taken as a character key, including "+" in "Ctrl++". A
    // lone space is not, so that key has to be written "Space".
    if (units.size() == 1 && units[0] > u' ') {
        key = VirtualKey(VirtualKey::kNoVirtualKeyValue, units[0]);
        return true;
    }
    // Lowered once here so that both the table names and the "key 0x" form compare without regard
    // to case.
    const std::string wanted = textsupport::AsciiLower(name);
    for (const NamedKey& named : NamedKeys()) {
        if (textsupport::AsciiLower(named.name) == wanted) {
            key = named.key;
            return true;
        }
    }
    unsigned value = 0;
    char rest = 0;
    // sscanf returns 1 only when nothing follows the hex digits; a trailing character would be
    // stored in `rest` and make it 2. So "key 0x1a3x" is refused, while "key 0x1a3" gives 0x1A3.
    // Zero and 0xFFFF are refused.
    if (std::sscanf(wanted.c_str(), "key 0x%x%c", &value, &rest) == 1 && value > 0 && value < 0xFFFF) {
        key = VirtualKey(static_cast<uint16>(value));
        return true;
    }
    return false;
}

std::string FormatShortcut(const VirtualKey& key, int32 modifiers) {
    std::string text;
    // Example: Ctrl and Shift bits with key K give "Ctrl+Shift+K". Bits that ModifierNames does
    // not list are dropped from the text.
    for (const auto& [name, bit] : ModifierNames()) {
        if (modifiers & bit) text += std::string(name) + "+";
    }
    return text + KeyName(key);
}

bool ParseShortcut(const std::string& text, VirtualKey& key, int32& modifiers) {
    key = VirtualKey();
    modifiers = kNoModifiers;
    std::string rest = text;
    int32 found = kNoModifiers;
    bool progress = true;
    // Passes repeat until no prefix is removed, so modifiers can come in any order. Trace
    // "shift+ctrl++": the first pass removes "shift+", the second removes "ctrl+", and the
    // remaining "+" is the plus key with Ctrl and Shift set.
    while (progress) {
        progress = false;
        for (const auto& [name, bit] : ModifierNames()) {
            const std::string prefix = textsupport::AsciiLower(name) + "+";
            // "Ctrl++" is Ctrl with the "+" key: a prefix needs something after it.
            if (rest.size() > prefix.size() &&
                textsupport::AsciiLower(rest.substr(0, prefix.size())) == prefix) {
                rest.erase(0, prefix.size());
                found |= bit;
                progress = true;
            }
        }
    }
    VirtualKey parsed;
    // Whatever is left after the modifiers must be a whole key name. On failure, key and modifiers
    // keep the cleared values set at the top.
    if (!KeyFromName(rest, parsed)) return false;
    key = parsed;
    modifiers = found;
    return true;
}

}  // namespace pagehost::action
