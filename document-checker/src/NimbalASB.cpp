/*
 * Answers each selection operation by dispatching it to the selection's concrete suites: the query
 * is true if any suite answers true, and the refresh stops at the first error.
 */
#include "NimbalASB.h"

#include "SelectionSuiteDispatch.h"

using namespace boost::placeholders;
using Suite = INimbalSelectionSuite;

bool16 NimbalASB::CanRefreshErrors() const {
    return SelectionSuiteDispatch::AnyAnswers<Suite>(this, boost::bind(&Suite::CanRefreshErrors, _1));
}

ErrorCode NimbalASB::RefreshErrors() {
    return SelectionSuiteDispatch::ProcessUntilError<Suite>(this, boost::bind(&Suite::RefreshErrors, _1));
}
