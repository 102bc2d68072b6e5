/*
 * Implements the selection suite on the integrator boss by forwarding each call to the concrete
 * suites through SelectionSuiteDispatch. The yes/no queries go through OnlyOneAnswers, which
 * returns a single suite's answer. Getters, setters and actions go through Process, which hands
 * the same bound call to the concrete suites.
 */
#include "RanvikASB.h"

#include "SelectionSuiteDispatch.h"

using namespace boost::placeholders;
using Suite = IRanvikSelectionSuite;
using SelectionSuiteDispatch::OnlyOneAnswers;
using SelectionSuiteDispatch::Process;

bool16 RanvikASB::IsTextSelection() const {
    // _1 is the slot for the concrete suite; bind turns the member function into a call on
    // whichever suite the dispatcher passes in.
    return OnlyOneAnswers<Suite>(this, boost::bind(&Suite::IsTextSelection, _1));
}

bool16 RanvikASB::IsLayoutSelection() const {
    return OnlyOneAnswers<Suite>(this, boost::bind(&Suite::IsLayoutSelection, _1));
}

void RanvikASB::GetStories(UIDList& stories) const {
    // boost::ref is needed because bind stores its arguments by copy; without it each suite would
    // fill a copy and the caller's list would stay unchanged.
    Process<Suite>(this, boost::bind(&Suite::GetStories, _1, boost::ref(stories)));
}

void RanvikASB::GetTextFrames(UIDList& frames) const {
    Process<Suite>(this, boost::bind(&Suite::GetTextFrames, _1, boost::ref(frames)));
}

void RanvikASB::GetLanguage(PMString& name, bool16& unique) const {
    // Both outputs go by reference, so a suite called after another may overwrite what the earlier
    // one wrote.
    Process<Suite>(this, boost::bind(&Suite::GetLanguage, _1, boost::ref(name), boost::ref(unique)));
}

void RanvikASB::SetLanguage(PMString name, ClassID strand) {
    // name and strand are copied into the binder once and handed to each suite alike.
    Process<Suite>(this, boost::bind(&Suite::SetLanguage, _1, name, strand));
}

void RanvikASB::GetBoolTextAttribute(ClassID attribute, bool16& value, bool16& unique) const {
    Process<Suite>(this, boost::bind(&Suite::GetBoolTextAttribute, _1, attribute, boost::ref(value),
                                     boost::ref(unique)));
}

void RanvikASB::SetBoolTextAttribute(ClassID attribute, bool16 value, ClassID strand) {
    Process<Suite>(this, boost::bind(&Suite::SetBoolTextAttribute, _1, attribute, value, strand));
}

void RanvikASB::GetRealTextAttribute(ClassID attribute, PMReal& value, bool16& unique) const {
    Process<Suite>(this, boost::bind(&Suite::GetRealTextAttribute, _1, attribute, boost::ref(value),
                                     boost::ref(unique)));
}

void RanvikASB::SetRealTextAttribute(ClassID attribute, PMReal value, ClassID strand) {
    Process<Suite>(this, boost::bind(&Suite::SetRealTextAttribute, _1, attribute, value, strand));
}

void RanvikASB::GetStringTextAttribute(ClassID attribute, PMString& value, bool16& unique) const {
    Process<Suite>(this, boost::bind(&Suite::GetStringTextAttribute, _1, attribute, boost::ref(value),
                                     boost::ref(unique)));
}

void RanvikASB::SetStringTextAttribute(ClassID attribute, PMString value) {
    Process<Suite>(this, boost::bind(&Suite::SetStringTextAttribute, _1, attribute, value));
}

void RanvikASB::FitTextToFrame(ClassID attribute) {
    // Each suite receives the same attribute; the interface makes each fitted story its own undo
    // step.
    Process<Suite>(this, boost::bind(&Suite::FitTextToFrame, _1, attribute));
}

void RanvikASB::ClearAllOverrides() { Process<Suite>(this, boost::bind(&Suite::ClearAllOverrides, _1)); }

bool16 RanvikASB::CanFitTextToFrame() const {
    // Goes through OnlyOneAnswers like the other queries, so the menu sees a single suite's
    // answer.
    return OnlyOneAnswers<Suite>(this, boost::bind(&Suite::CanFitTextToFrame, _1));
}
