#pragma once
#include "types/IDs.h"

class IObserver;

namespace pagehost::subject {

/// The host's subject implementation, bound to ISubject on every host boss that is watched.
constexpr ImplementationID kHostSubjectImpl{0x119};

/// Takes `observer` out of every live subject.
void ForgetObserver(const IObserver* observer);

}  // namespace pagehost::subject
