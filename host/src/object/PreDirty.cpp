#include "object/CPMUnknown.h"
#include "run/RunParts.h"

namespace pagehost {

namespace {

// The hook of the run: installed by its command part as it starts, gone with the run.
struct PreDirtyPart : RunPart {
    PreDirtyHook hook = nullptr;
};

PreDirtyHook& Hook() { return RunParts::Current().Get<PreDirtyPart>().hook; }

}  // namespace

PreDirtyHook SetPreDirtyHook(PreDirtyHook hook) {
    PreDirtyHook previous = Hook();
    Hook() = hook;
    return previous;
}

PreDirtyHook GetPreDirtyHook() { return Hook(); }

}  // namespace pagehost
