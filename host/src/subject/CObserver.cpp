/*
 * Base observer that keeps its attach IID and, when destroyed, detaches itself from every live
 * subject.
 */
#include "subject/CObserver.h"

#include "subject/SubjectInternal.h"

CObserver::CObserver(IPMUnknown* boss, const PMIID& attachIID)
    : CPMUnknown<IObserver>(boss), attachIID_(attachIID) {}

CObserver::~CObserver() { pagehost::subject::ForgetObserver(this); }
