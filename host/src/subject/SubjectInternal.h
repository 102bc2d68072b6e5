#pragma once
#include "subject/SubjectRelay.h"
#include "types/IDs.h"

class IObserver;
class ISubject;

namespace pagehost::subject {

/// The host's subject implementation, bound to ISubject on every host boss that is watched.
constexpr ImplementationID kHostSubjectImpl{0x119};

/// Takes `observer` out of every live subject.
void ForgetObserver(const IObserver* observer);

}  // namespace pagehost::subject
