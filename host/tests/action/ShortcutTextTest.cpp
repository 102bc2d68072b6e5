// Shortcut texts: formatting and parsing of keys with modifiers.
#include <gtest/gtest.h>

#include "action/ShortcutText.h"
#include "run/RunParts.h"

using namespace pagehost::action;

namespace {

// Each case is checked both ways: the formatted text must equal the expected one, and parsing that
// text must give back the same key and modifiers. Modifiers print in Ctrl, Alt, Shift order
// whatever bits are set, and "Ctrl++" shows the parser telling a trailing plus key from the
// separator.
TEST(ShortcutText, FormatsAndParsesBackTheSameCombination) {
    const struct {
        VirtualKey key;
        int32 modifiers;
        const char* text;
    } cases[] = {
        {VirtualKey(0xFFFF, u'K'), kCommandModifier, "Ctrl+K"},
        {VirtualKey(0xFFFF, u'k'), kCommandModifier | kShiftModifier | kOptionModifier, "Ctrl+Alt+Shift+K"},
        {VirtualKey(0xFFFF, u'7'), kOptionModifier | kShiftModifier, "Alt+Shift+7"},
        {VirtualKey(0xFFFF, u'+'), kCommandModifier, "Ctrl++"},
        {VirtualKey(0xFFFF, u'\u00E9'), kNoModifiers, "\u00E9"},  // only ASCII letters are folded
        {kFunctionKey12, kShiftModifier, "Shift+F12"},
        {kNumericPadAdd, kCommandModifier, "Ctrl+Num +"},
        {kVirtualPageDownKey, kNoModifiers, "Page Down"},
        {kVirtualSpaceKey, kCommandModifier, "Ctrl+Space"},
        {VirtualKey(0x0099), kNoModifiers, "Key 0x0099"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatShortcut(c.key, c.modifiers), c.text);
        VirtualKey key;
        // Starts at -1 so that a parse leaving the value untouched fails the comparison.
        int32 modifiers = -1;
        const std::string text = FormatShortcut(c.key, c.modifiers);
        ASSERT_TRUE(ParseShortcut(text, key, modifiers)) << text;
        EXPECT_EQ(key, c.key) << text;
        EXPECT_EQ(modifiers, c.modifiers) << text;
    }
}

TEST(ShortcutText, ParsingAcceptsAnyCaseAndOrderOfModifiers) {
    VirtualKey key;
    int32 modifiers = 0;
    // Modifier names and key names match in any case and any modifier order; "page up" with its
    // space names one key.
    ASSERT_TRUE(ParseShortcut("shift+CTRL+page up", key, modifiers));
    EXPECT_EQ(key, kVirtualPageUpKey);
    EXPECT_EQ(modifiers, kCommandModifier | kShiftModifier);
    ASSERT_TRUE(ParseShortcut("ctrl+a", key, modifiers));
    // A lowercase letter parses to the uppercase character.
    EXPECT_EQ(key, VirtualKey(0xFFFF, u'A'));
}

TEST(ShortcutText, RefusesTextsThatNameNoKey) {
    for (const char* text :
         {"", "Ctrl+", "Ctrl+Shift", "Hyper+K", "Ctrl+Nonsense", "F16", "Key 0xFFFF", " "}) {
        // The outputs start filled, so the test proves that a failed parse clears both: an invalid
        // key and zero modifiers. "F16" and "Key 0xFFFF" are refused although "Shift+F12" and "Key
        // 0x0099" parse.
        VirtualKey key(0xFFFF, u'Q');
        int32 modifiers = kShiftModifier;
        EXPECT_FALSE(ParseShortcut(text, key, modifiers)) << '"' << text << '"';
        EXPECT_FALSE(key.IsValid()) << text;
        EXPECT_EQ(modifiers, 0) << text;
    }
}

TEST(KeyboardState, ReportsTheModifiersHeld) {
    // The keys held are this test's own: they go with its parts, whatever it asserts.
    pagehost::RunParts parts;
    // The extra bit beyond the known modifiers is dropped: only the option bit is reported back.
    pagehost::action::SetHeldModifierKeys(kOptionModifier | 0x4000);
    EXPECT_EQ(GetModifierKeys(), kOptionModifier);
    EXPECT_TRUE(IsOptionAltKeyPressed());
    EXPECT_FALSE(IsShiftKeyPressed());
    pagehost::action::SetHeldModifierKeys(kNoModifiers);
    EXPECT_FALSE(IsOptionAltKeyPressed());
}

}  // namespace
