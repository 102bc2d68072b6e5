#include "object/CPMUnknown.h"

namespace pagehost {

namespace {
PreDirtyHook gPreDirtyHook = nullptr;
}

PreDirtyHook SetPreDirtyHook(PreDirtyHook hook) {
    PreDirtyHook previous = gPreDirtyHook;
    gPreDirtyHook = hook;
    return previous;
}

PreDirtyHook GetPreDirtyHook() { return gPreDirtyHook; }

}  // namespace pagehost
