#include "object/CPMUnknown.h"
#include "object/PreDirtyAll.h"
#include "run/RunParts.h"

namespace pagehost {

namespace {

// The hook of the run: installed by its command part as it starts, gone with the run.
struct PreDirtyPart : RunPart {
    PreDirtyHook hook = nullptr;
    PreDirtyAllHook all = nullptr;
};

PreDirtyPart& Part() { return RunParts::Current().Get<PreDirtyPart>(); }
PreDirtyHook& Hook() { return Part().hook; }

}  // namespace

PreDirtyHook SetPreDirtyHook(PreDirtyHook hook) {
    PreDirtyHook previous = Hook();
    Hook() = hook;
    return previous;
}

PreDirtyHook GetPreDirtyHook() { return Hook(); }

PreDirtyAllHook SetPreDirtyAllHook(PreDirtyAllHook hook) {
    PreDirtyAllHook previous = Part().all;
    Part().all = hook;
    return previous;
}

PreDirtyAllHook GetPreDirtyAllHook() { return Part().all; }

}  // namespace pagehost
