// The keyboard state plug-ins read. There is no keyboard behind pagehost: the state is what
// the person or the script said to hold for the next command, or what a test set. Each run has
// a keyboard of its own, so keys held when one run ends are not held in the next.
#include "graphics/VirtualKey.h"
#include "graphics/ViewPlacement.h"
#include "run/RunParts.h"

namespace pagehost::graphics {
namespace {

struct KeyboardPart : RunPart {
    int32 held = kNoModifiers;
};

int32& Held() { return RunParts::Current().Get<KeyboardPart>().held; }

}  // namespace

void AddKeyboardPart(RunParts& parts) { parts.Make<KeyboardPart>(); }

}  // namespace pagehost::graphics

using pagehost::graphics::Held;

int32 GetModifierKeys() { return Held(); }
bool16 IsOptionAltKeyPressed() { return (Held() & kOptionModifier) ? kTrue : kFalse; }
bool16 IsShiftKeyPressed() { return (Held() & kShiftModifier) ? kTrue : kFalse; }
bool16 IsCommandControlKeyPressed() { return (Held() & kCommandModifier) ? kTrue : kFalse; }

namespace pagehost::action {
void SetHeldModifierKeys(int32 modifiers) { graphics::Held() = modifiers & kAllModifiers; }
}  // namespace pagehost::action
