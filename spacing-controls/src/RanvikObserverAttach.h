#pragma once
// How the spacing controls' observers attach to the subject of the boss they sit on: once, under
// their own interface ID, whatever the caller asks.
#include "IDs.h"

class IObserver;

namespace RanvikObserverAttach {

/// Attaches `observer` to its own boss's subject under `protocol`, unless it is attached there.
void AttachToOwnBoss(IObserver* observer, PMIID protocol);
/// Detaches it when it is attached there.
void DetachFromOwnBoss(IObserver* observer, PMIID protocol);

}  // namespace RanvikObserverAttach
