/*
 * Forwards each fractions selection suite call from the abstract suite to the concrete suites
 * through SelectionSuiteDispatch. Each member binds its arguments with boost::bind, and the two
 * counting queries pass 0 as the fallback answer.
 */
#include "FractionsASB.h"

#include "SelectionSuiteDispatch.h"

using namespace boost::placeholders;
using Suite = IFractionsSelectionSuite;

int16 FractionsASB::IsTextSelection() const {
    return SelectionSuiteDispatch::AnswerOfOnlyOne<Suite, int16>(this,
                                                                 boost::bind(&Suite::IsTextSelection, _1), 0);
}

void FractionsASB::GetStories(UIDList& stories) const {
    // Stories is bound by boost::ref, so every concrete suite appends to the caller's one list
    // rather than to a copy.
    SelectionSuiteDispatch::Process<Suite>(this, boost::bind(&Suite::GetStories, _1, boost::ref(stories)));
}

int32 FractionsASB::CountStories() const {
    return SelectionSuiteDispatch::AnswerOfOnlyOne<Suite, int32>(this, boost::bind(&Suite::CountStories, _1),
                                                                 0);
}

void FractionsASB::GetTextRange(RangeData& range) const {
    SelectionSuiteDispatch::Process<Suite>(this, boost::bind(&Suite::GetTextRange, _1, boost::ref(range)));
}

// Story and range are bound by value, so each suite gets the same arguments whatever another suite
// does with them.
void FractionsASB::SelectTextRange(UIDRef story, RangeData range) {
    SelectionSuiteDispatch::Process<Suite>(this, boost::bind(&Suite::SelectTextRange, _1, story, range));
}
