#pragma once
// The persistence interface: a boss that carries it (host implementation 0x14F) lets its
// persistent implementations be marked for saving explicitly, outside the PreDirty of their own
// setters.
#include "object/IPMUnknown.h"
#include "types/PMTypes.h"

constexpr PMIID IID_IPMPERSIST{0x130};
constexpr ImplementationID kPMPersistImpl{0x14F};

class IPMPersist : public IPMUnknown {
public:
    enum { kDefaultIID = 0x130 };

    /// Marks the boss's implementation `prop` (kInvalidImpl: every persistent implementation of
    /// the boss) as changed: its state is recorded for undo in the current undo step and its
    /// database becomes modified. Without `allowModification` nothing is marked.
    virtual void PreDirty(ImplementationID prop = kInvalidImpl, bool16 allowModification = kTrue) = 0;
    /// Whether the implementation behind `iid` is persistent and has not been marked since its
    /// database was last read, saved or marked unmodified. False for an interface the boss
    /// lacks.
    virtual bool16 NeedsMarking(const PMIID& iid) const = 0;
};
