#pragma once
#include "types/IDs.h"

class IObserver;
class ISubject;

namespace pagehost::subject {

/// The host's subject implementation, bound to ISubject on every host boss that is watched.
constexpr ImplementationID kHostSubjectImpl{0x119};

/// Takes `observer` out of every live subject.
void ForgetObserver(const IObserver* observer);

/// Notifies the observers of `subject` as `Change` does, but with `notifying` as the subject
/// they are told of: a container passes on what one of its parts reported (a document its text
/// frames' recomposition). Nothing when `subject` is not the host's own subject.
void ChangeAs(ISubject* subject, ISubject* notifying, const ClassID& change, const PMIID& protocol,
              void* changedBy);

}  // namespace pagehost::subject
