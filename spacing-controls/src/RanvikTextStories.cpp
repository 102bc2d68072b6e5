/*
 * Gives a text suite its one-story list, taken from the text target of the suite's boss.
 */
#include "RanvikTextStories.h"

#include "ITextTarget.h"
#include "InterfacePtr.h"

namespace RanvikTextStories {

void GetStories(const IPMUnknown* suite, UIDList& stories) {
    InterfacePtr<ITextTarget> target(suite, UseDefaultIID());
    if (!target) return;
    stories = UIDList(target->GetTextModel());
}

}  // namespace RanvikTextStories
