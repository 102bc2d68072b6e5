#pragma once
// The lock file that marks a document file as open in one session: ".NAME.lock" beside the file,
// holding the process number, user, machine and time of the session that holds it.
#include <optional>
#include <string>

#include "document/Documents.h"

namespace pagehost::document::locks {

/// The live holder of `path`'s lock other than this process; none when there is no lock, it is
/// this process's own, or it is stale (its process is gone, or it cannot be read).
std::optional<FileHolder> OtherHolder(const std::string& path);
/// Writes this process's lock for `path`, over a stale one; false when another holds it or the
/// lock cannot be written (the document is then open without one).
bool Take(const std::string& path);
/// Removes `path`'s lock when it is this process's own.
void Release(const std::string& path);

}  // namespace pagehost::document::locks
