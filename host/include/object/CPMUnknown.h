#pragma once
// Base of every implementation class. An implementation is one part of a boss: it has no
// reference count of its own, so every AddRef/Release/QueryInterface goes to the boss, and the
// boss lives until the last reference to any of its interfaces is released.
#include "object/IPMUnknown.h"

namespace pagehost {

/// Called by PreDirty before an implementation's state changes. `impl` is the implementation
/// about to change, `prop` the implementation ID the caller named (kInvalidImpl: the
/// implementation itself). The persistence and undo machinery installs the hook; without one
/// PreDirty does nothing.
using PreDirtyHook = void (*)(IPMUnknown* boss, IPMUnknown* impl, ImplementationID prop);

/// Installs `hook` (null removes it) and answers the one it replaces.
PreDirtyHook SetPreDirtyHook(PreDirtyHook hook);
PreDirtyHook GetPreDirtyHook();

}  // namespace pagehost

template <class I>
class CPMUnknown : public I {
public:
    /// The interface this implementation is, whose kDefaultIID its factory entry records.
    using ImplementedInterface = I;

    /// `boss` is the boss the host builds this implementation for; it outlives the
    /// implementation, so no reference is taken.
    explicit CPMUnknown(IPMUnknown* boss) : boss_(boss) {}
    CPMUnknown(const CPMUnknown&) = delete;
    CPMUnknown& operator=(const CPMUnknown&) = delete;
    ~CPMUnknown() override = default;

    IPMUnknown* QueryInterface(PMIID iid) const override { return boss_->QueryInterface(iid); }
    void AddRef() const override { boss_->AddRef(); }
    void Release() const override { boss_->Release(); }

protected:
    /// Records the implementation's state before a change, so that undo can bring it back.
    void PreDirty(ImplementationID prop = kInvalidImpl) {
        if (pagehost::PreDirtyHook hook = pagehost::GetPreDirtyHook()) hook(boss_, this, prop);
    }

    /// The boss, without a new reference.
    IPMUnknown* GetBoss() const { return boss_; }

private:
    IPMUnknown* boss_;
};
