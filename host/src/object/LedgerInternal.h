#pragma once
// What bosses tell the leak ledger. No-ops in builds without PAGEHOST_LEAK_LEDGER.
#include "types/IDs.h"

namespace pagehost::ledger {

void BossCreated(ClassID cls);
void BossDestroyed(ClassID cls);
void ReferenceChanged(ClassID cls, int delta);

}  // namespace pagehost::ledger
