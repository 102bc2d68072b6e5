/*
 * Lets each concrete selection suite append its stories to the one list the abstract suite was
 * given.
 */
#include "DrevanSelectionSuites.h"

#include "SelectionSuiteDispatch.h"

using namespace boost::placeholders;

void DrevanASB::CollectStories(UIDList& stories) {
    SelectionSuiteDispatch::Process<IDrevanSelectionSuite>(
        this, boost::bind(&IDrevanSelectionSuite::CollectStories, _1, boost::ref(stories)));
}
