#pragma once
// The undo machinery's hook for marking every persistent implementation of a boss at once.
#include "object/CPMUnknown.h"

namespace pagehost {

/// Called by IPMPersist::PreDirty before every persistent implementation of `boss` is marked:
/// the same as the PreDirty hook called with each of them in turn, in order of implementation
/// ID (`impl` is the persistence implementation), with what those calls share (the run's undo
/// state, where the boss lives, its class's table) found once. A scan of a document before
/// saving marks every object this way. Installed with the PreDirty hook; without one, the
/// PreDirty hook is called for each implementation.
using PreDirtyAllHook = void (*)(IPMUnknown* boss, IPMUnknown* impl);

/// Installs `hook` (null removes it) and answers the one it replaces.
PreDirtyAllHook SetPreDirtyAllHook(PreDirtyAllHook hook);
PreDirtyAllHook GetPreDirtyAllHook();

}  // namespace pagehost
