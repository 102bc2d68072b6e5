#pragma once
// The subjects of a run: every live subject, so that an observer that goes can be taken out of
// all of them.
namespace pagehost {
class RunParts;
}

namespace pagehost::subject {

/// Adds the subjects' part to a run's parts. A subject stays in the set of the run it was made
/// in; an observer that goes is taken out of the current run's subjects.
void AddSubjectPart(RunParts& parts);

}  // namespace pagehost::subject
