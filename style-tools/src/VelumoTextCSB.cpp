/*
 * Answers text selection questions by querying the ITextTarget on this suite's own boss, and each
 * method does its own query. A missing target reads as no selection for the yes/no methods. For
 * the getters it returns kNoTarget and leaves the outputs untouched.
 */
#include "VelumoTextCSB.h"

#include "ITextTarget.h"
#include "InterfacePtr.h"

namespace {

// Result of the story getters when the boss has no text target; 0 means success.
constexpr int32 kNoTarget = 1;

}  // namespace

bool16 VelumoTextCSB::HasTextSelection() const {
    InterfacePtr<ITextTarget> target(this, UseDefaultIID());
    return target && target->HasTextSelection() ? kTrue : kFalse;
}

int32 VelumoTextCSB::GetStory(UIDRef& story) const {
    InterfacePtr<ITextTarget> target(this, UseDefaultIID());
    if (!target) return kNoTarget;
    story = target->GetTextModel();
    return 0;
}

bool16 VelumoTextCSB::HasTextRange() const {
    InterfacePtr<ITextTarget> target(this, UseDefaultIID());
    if (!target || !target->HasTextSelection()) return kFalse;
    const RangeData range = target->GetRange();
    // A bare caret such as Start 5, End 5 is a selection but not a range, so this yields false.
    return range.End() > range.Start() ? kTrue : kFalse;
}

int32 VelumoTextCSB::GetStoryAndRange(UIDRef& story, RangeData& range) const {
    InterfacePtr<ITextTarget> target(this, UseDefaultIID());
    if (!target) return kNoTarget;
    story = target->GetTextModel();
    range = target->GetRange();
    return 0;
}
