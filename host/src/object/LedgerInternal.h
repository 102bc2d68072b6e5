#pragma once
// What bosses tell the leak ledger. No-ops in builds without PAGEHOST_LEAK_LEDGER.
#include <memory>

#include "types/IDs.h"

namespace pagehost::ledger {

/// The counts of one run. A boss keeps the book of the run it was made in, so that a boss made
/// in one run (or outside any) and let go in another is taken off the book it was put on.
struct Book;

/// Puts a new boss of `cls` (holding one reference) on the current run's book; answers it
/// (null without the ledger).
std::shared_ptr<Book> BossCreated(ClassID cls);
void BossDestroyed(Book* book, ClassID cls);
void ReferenceChanged(Book* book, ClassID cls, int delta);

}  // namespace pagehost::ledger
