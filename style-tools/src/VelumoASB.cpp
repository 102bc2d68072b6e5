/*
 * Passes each selection-suite call on to the concrete suites behind the selection: the two queries
 * are true when any suite answers true, and the two getters stop at the first suite that returns
 * an error code.
 */
#include "VelumoASB.h"

#include "SelectionSuiteDispatch.h"

using namespace boost::placeholders;
using Suite = IVelumoSelectionSuite;

bool16 VelumoASB::HasTextSelection() const {
    return SelectionSuiteDispatch::AnyAnswers<Suite>(this, boost::bind(&Suite::HasTextSelection, _1));
}

int32 VelumoASB::GetStory(UIDRef& story) const {
    // boost::ref passes the caller's outputs by reference, so every suite writes into the same
    // story and range.
    return SelectionSuiteDispatch::ProcessUntilError<Suite>(
        this, boost::bind(&Suite::GetStory, _1, boost::ref(story)));
}

bool16 VelumoASB::HasTextRange() const {
    return SelectionSuiteDispatch::AnyAnswers<Suite>(this, boost::bind(&Suite::HasTextRange, _1));
}

int32 VelumoASB::GetStoryAndRange(UIDRef& story, RangeData& range) const {
    return SelectionSuiteDispatch::ProcessUntilError<Suite>(
        this, boost::bind(&Suite::GetStoryAndRange, _1, boost::ref(story), boost::ref(range)));
}
