/*
 * Forwards each selection-suite call through SelectionSuiteDispatch to the concrete suites serving
 * the current selection. Each concrete suite writes its answer into the caller's output argument,
 * and GetTextIndex takes the value from at most one suite.
 */
#include "SorlinASB.h"

#include "SelectionSuiteDispatch.h"

using namespace boost::placeholders;
using Suite = ISorlinSelectionSuite;

void SorlinASB::GetSelectionType(SelectionType& type) const {
    // boost::ref makes the bound call pass the caller's variable itself. boost::bind copies its
    // arguments, so without it the suites would write into the binder's copy and `type` would stay
    // as the caller preset it.
    SelectionSuiteDispatch::Process<Suite>(this, boost::bind(&Suite::GetSelectionType, _1, boost::ref(type)));
}

void SorlinASB::GetSelectedItem(UIDRef& item) const {
    SelectionSuiteDispatch::Process<Suite>(this, boost::bind(&Suite::GetSelectedItem, _1, boost::ref(item)));
}

int32 SorlinASB::GetTextIndex() const {
    return SelectionSuiteDispatch::AnswerOfOnlyOne<Suite, int32>(this, boost::bind(&Suite::GetTextIndex, _1),
                                                                 -1);
}

void SorlinASB::GetTextRange(TextRange& range) const {
    SelectionSuiteDispatch::Process<Suite>(this, boost::bind(&Suite::GetTextRange, _1, boost::ref(range)));
}

void SorlinASB::GetTableSelection(UIDRef& table, GridArea& area) const {
    SelectionSuiteDispatch::Process<Suite>(
        this, boost::bind(&Suite::GetTableSelection, _1, boost::ref(table), boost::ref(area)));
}

void SorlinASB::ApplyFillColor(UID swatch) {
    // The swatch is an input only, so it is bound by value and each suite gets the same UID.
    SelectionSuiteDispatch::Process<Suite>(this, boost::bind(&Suite::ApplyFillColor, _1, swatch));
}

void SorlinASB::ApplyStrokeColor(UID swatch) {
    SelectionSuiteDispatch::Process<Suite>(this, boost::bind(&Suite::ApplyStrokeColor, _1, swatch));
}
