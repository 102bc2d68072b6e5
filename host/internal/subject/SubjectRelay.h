#pragma once
// Passing on what a part of an object reported, as the object's own change.
#include "types/IDs.h"

class ISubject;

namespace pagehost::subject {

/// Notifies the observers of `subject` as `Change` does, but with `notifying` as the subject
/// they are told of: a container passes on what one of its parts reported (a document its text
/// frames' recomposition). Nothing when `subject` is not the host's own subject.
void ChangeAs(ISubject* subject, ISubject* notifying, const ClassID& change, const PMIID& protocol,
              void* changedBy);

}  // namespace pagehost::subject
