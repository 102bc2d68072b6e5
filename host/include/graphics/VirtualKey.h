#pragma once
// Keys as shortcuts name them, the modifier bits of a shortcut, and the keyboard state the
// host reports to plug-ins.
#include "types/PMTypes.h"

/// One key of the keyboard. A character key carries no virtual key value (kNoVirtualKeyValue)
/// and its character; a named key (Tab, F1, the numeric pad, ...) carries its own value and no
/// character. Letters are kept upper-case, so 'a' and 'A' are the same key.
class VirtualKey {
public:
    static constexpr uint16 kNoVirtualKeyValue = 0xFFFF;

    constexpr VirtualKey() = default;
    /// A key from a virtual key value and a character, as the shortcuts panel builds its
    /// character keys: VirtualKey(0xFFFF, 'A').
    constexpr VirtualKey(uint16 keyValue, UTF16TextChar character)
        : key_(keyValue), char_(keyValue == kNoVirtualKeyValue ? Upper(character) : UTF16TextChar(0)) {}
    /// A named key from its virtual key value.
    explicit constexpr VirtualKey(uint16 keyValue) : key_(keyValue), char_(0) {}

    constexpr uint16 GetVirtualKey() const { return key_; }
    constexpr UTF16TextChar GetChar() const { return char_; }
    constexpr bool IsCharacterKey() const { return key_ == kNoVirtualKeyValue && char_ != 0; }
    /// False for the default key (no value, no character).
    constexpr bool IsValid() const { return IsCharacterKey() || (key_ != kNoVirtualKeyValue && key_ != 0); }

    friend constexpr bool operator==(const VirtualKey& a, const VirtualKey& b) {
        return a.key_ == b.key_ && a.char_ == b.char_;
    }
    friend constexpr bool operator!=(const VirtualKey& a, const VirtualKey& b) { return !(a == b); }
    friend constexpr bool operator<(const VirtualKey& a, const VirtualKey& b) {
        return a.key_ != b.key_ ? a.key_ < b.key_ : a.char_ < b.char_;
    }

private:
    static constexpr UTF16TextChar Upper(UTF16TextChar c) {
        return (c >= u'a' && c <= u'z') ? UTF16TextChar(c - u'a' + u'A') : c;
    }
    uint16 key_ = kNoVirtualKeyValue;
    UTF16TextChar char_ = 0;
};

// Named keys. Their texts ("Tab", "Num 5", "F12", ...) are listed in docs/actions-menus-shortcuts.md.
constexpr VirtualKey kVirtualNullKey{};
constexpr VirtualKey kVirtualBackspaceKey{0x0008};
constexpr VirtualKey kVirtualTabKey{0x0009};
constexpr VirtualKey kVirtualClearKey{0x000C};
constexpr VirtualKey kVirtualReturnKey{0x000D};
constexpr VirtualKey kVirtualEnterKey{0x000E};
constexpr VirtualKey kVirtualEscapeKey{0x001B};
constexpr VirtualKey kVirtualSpaceKey{0x0020};
constexpr VirtualKey kVirtualPageUpKey{0x0021};
constexpr VirtualKey kVirtualPageDownKey{0x0022};
constexpr VirtualKey kVirtualEndKey{0x0023};
constexpr VirtualKey kVirtualHomeKey{0x0024};
constexpr VirtualKey kVirtualLeftArrowKey{0x0025};
constexpr VirtualKey kVirtualUpArrowKey{0x0026};
constexpr VirtualKey kVirtualRightArrowKey{0x0027};
constexpr VirtualKey kVirtualDownArrowKey{0x0028};
constexpr VirtualKey kVirtualHelpKey{0x002F};
constexpr VirtualKey kVirtualDeleteKey{0x002E};
constexpr VirtualKey kNumericPad0{0x0060};
constexpr VirtualKey kNumericPad1{0x0061};
constexpr VirtualKey kNumericPad2{0x0062};
constexpr VirtualKey kNumericPad3{0x0063};
constexpr VirtualKey kNumericPad4{0x0064};
constexpr VirtualKey kNumericPad5{0x0065};
constexpr VirtualKey kNumericPad6{0x0066};
constexpr VirtualKey kNumericPad7{0x0067};
constexpr VirtualKey kNumericPad8{0x0068};
constexpr VirtualKey kNumericPad9{0x0069};
constexpr VirtualKey kNumericPadMultiply{0x006A};
constexpr VirtualKey kNumericPadAdd{0x006B};
constexpr VirtualKey kNumericPadSubtract{0x006D};
constexpr VirtualKey kNumericPadPeriod{0x006E};
constexpr VirtualKey kNumericPadDivide{0x006F};
constexpr VirtualKey kFunctionKey1{0x0070};
constexpr VirtualKey kFunctionKey2{0x0071};
constexpr VirtualKey kFunctionKey3{0x0072};
constexpr VirtualKey kFunctionKey4{0x0073};
constexpr VirtualKey kFunctionKey5{0x0074};
constexpr VirtualKey kFunctionKey6{0x0075};
constexpr VirtualKey kFunctionKey7{0x0076};
constexpr VirtualKey kFunctionKey8{0x0077};
constexpr VirtualKey kFunctionKey9{0x0078};
constexpr VirtualKey kFunctionKey10{0x0079};
constexpr VirtualKey kFunctionKey11{0x007A};
constexpr VirtualKey kFunctionKey12{0x007B};
constexpr VirtualKey kFunctionKey13{0x007C};
constexpr VirtualKey kFunctionKey14{0x007D};
constexpr VirtualKey kFunctionKey15{0x007E};

/// Modifier bits of a shortcut and of the keyboard state. A shortcut's modifiers are the OR of
/// these; 0 is a plain key.
constexpr int32 kNoModifiers = 0x000;
constexpr int32 kCommandModifier = 0x001;  // Ctrl
constexpr int32 kShiftModifier = 0x010;
constexpr int32 kOptionModifier = 0x100;  // Alt
constexpr int32 kAllModifiers = kCommandModifier | kShiftModifier | kOptionModifier;

/// The modifier keys held now (the OR of the bits above). pagehost and tests set them; nothing
/// is held unless they do.
int32 GetModifierKeys();
bool16 IsOptionAltKeyPressed();
bool16 IsShiftKeyPressed();
bool16 IsCommandControlKeyPressed();

namespace pagehost::action {
/// Sets the modifier keys reported as held (bits outside kAllModifiers are dropped).
void SetHeldModifierKeys(int32 modifiers);
}  // namespace pagehost::action
