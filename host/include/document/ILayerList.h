#pragma once
// The document's layers (0x301) in stacking order, bottom first: entry 0 is the pages layer (not
// a user layer), the person's layers follow; "up" is towards the higher index. The list also
// keeps which layer is active.
#include "object/IPMUnknown.h"
#include "types/PMString.h"
#include "types/PMTypes.h"

constexpr PMIID IID_ILAYERLIST{0x301};
/// The new-layer command: item list the document; the name in its IStringData (0x1007) or in
/// its layout data (0x304, with a position); the layer goes on top and becomes active.
constexpr ClassID kNewLayerCmdBoss{0x304};

class ILayerList : public IPMUnknown {
public:
    enum { kDefaultIID = 0x301 };
    virtual int32 GetCount() const = 0;
    /// kInvalidUID outside 0 .. count-1.
    virtual UID GetNthLayerUID(int32 n) const = 0;
    /// -1 when `layer` is not in the list.
    virtual int32 GetLayerIndex(UID layer) const = 0;
    /// The layer bearing `name` (exact), through the document's name index; kInvalidUID when none.
    virtual UID FindByName(const PMString& name) const = 0;
    /// The active layer; kInvalidUID when the document has no user layer.
    virtual UID GetActiveLayerUID() const = 0;

    // --- Changes (PreDirty inside).
    virtual void InsertLayer(UID layer, int32 at) = 0;
    virtual void RemoveLayer(UID layer) = 0;
    virtual void SetActiveLayerUID(UID layer) = 0;
};
