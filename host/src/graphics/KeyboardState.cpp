// The keyboard state plug-ins read. There is no keyboard behind pagehost: the state is what
// the person or the script said to hold for the next command, or what a test set.
#include "graphics/VirtualKey.h"

namespace {
int32 gHeldModifiers = kNoModifiers;
}

int32 GetModifierKeys() { return gHeldModifiers; }
bool16 IsOptionAltKeyPressed() { return (gHeldModifiers & kOptionModifier) ? kTrue : kFalse; }
bool16 IsShiftKeyPressed() { return (gHeldModifiers & kShiftModifier) ? kTrue : kFalse; }
bool16 IsCommandControlKeyPressed() { return (gHeldModifiers & kCommandModifier) ? kTrue : kFalse; }

namespace pagehost::action {
void SetHeldModifierKeys(int32 modifiers) { gHeldModifiers = modifiers & kAllModifiers; }
}  // namespace pagehost::action
