#pragma once
// Recovery data: the documents with unsaved changes written aside, under the root's "Recovery"
// folder, never over their own files, so that work survives a terminal that goes away, a
// SIGTERM, or a crash between two writes. The next start offers each document written aside by
// a session that is gone.
#include <chrono>
#include <ostream>

#include "Shell.h"

namespace pagehost::shell {

/// How often the documents with unsaved changes are written aside while a person works at the
/// terminal: 60 seconds, or PAGEHOST_RECOVERY_SECONDS (at least 1).
std::chrono::seconds RecoveryInterval();
/// Writes every open document with unsaved changes aside, replacing what this session wrote
/// before (the files of documents saved or closed since go; the context keeps their names).
/// Failures are told on `err`.
void WriteRecoveryData(Context& context, std::ostream& err);
/// Removes what this session wrote aside: it ends with nothing left to recover.
void RemoveRecoveryData(Context& context);
/// Asks about each document written aside by a session that is gone: Open opens it as a modified
/// untitled copy, Discard throws it away, Cancel keeps it for the next start.
void OfferRecoveredDocuments(Context& context);

}  // namespace pagehost::shell
