/*
 * Answers the fractions selection suite for a text selection through the boss's text target, and
 * makes new selections through the host's selection utilities.
 */
#include "FractionsTextCSB.h"

#include "CreateObject.h"
#include "ISelectionUtils.h"
#include "ITextTarget.h"
#include "InterfacePtr.h"
#include "TextRange.h"

void FractionsTextCSB::GetStories(UIDList& stories) const {
    InterfacePtr<ITextTarget> target(this, UseDefaultIID());
    if (!target) return;
    // Unlike the table suite, this replaces whatever the list held with the target's single story.
    stories = UIDList(target->GetTextModel());
}

void FractionsTextCSB::GetTextRange(RangeData& range) const {
    InterfacePtr<ITextTarget> target(this, UseDefaultIID());
    if (!target) return;
    range = target->GetRange();
}

void FractionsTextCSB::SelectTextRange(UIDRef story, RangeData range) {
    InterfacePtr<ITextTarget> target(this, UseDefaultIID());
    InterfacePtr<ISelectionUtils> selection(UtilsBoss::QueryUtils<ISelectionUtils>());
    if (!target || !selection) return;
    // The range becomes a start and a length on the story the caller passed; the target is only
    // checked for presence.
    selection->SelectTextRange(TextRange(story, range.Start(), range.Length()));
}
