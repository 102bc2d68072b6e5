#pragma once
// The page-item hierarchy (0x2C04) on spreads, spread layers, pages and page items: a spread's
// children are its spread layers, a spread layer's its pages or page items, a group's its members.
// The list is persistent; change it only inside commands.
#include <vector>

#include "object/IPMUnknown.h"
#include "layout/LayoutIDs.h"
#include "types/PMTypes.h"
#include "types/UIDList.h"
#include "types/UIDRef.h"

class IHierarchy : public IPMUnknown {
public:
    enum { kDefaultIID = 0x2C04 };
    virtual int32 GetChildCount() const = 0;
    /// kInvalidUID outside 0 .. count-1.
    virtual UID GetChildUID(int32 n) const = 0;
    /// -1 when `child` is not a child of this object.
    virtual int32 GetChildIndex(UID child) const = 0;
    /// kInvalidUID for a spread (the top).
    virtual UID GetParentUID() const = 0;
    /// The spread (or master spread) this object lies on; its own UID for a spread.
    virtual UID GetSpreadUID() const = 0;
    /// The spread layer holding this object (its own UID for a spread layer; kInvalidUID for a
    /// spread).
    virtual UID GetLayerUID() const = 0;
    /// The object the item stands for in the layout: itself, or the group or frame holding it
    /// when it is a frame's content (an image in a graphic frame answers the frame).
    virtual UIDRef GetRootPageItem() const = 0;
    /// Appends every descendant (depth first, in child order, not this object) that carries
    /// `iid` (IID_IUNKNOWN: all of them).
    virtual void GetDescendants(UIDList* list, PMIID iid) const = 0;

    // --- Changes (PreDirty inside).
    virtual void SetParentUID(UID parent) = 0;
    /// Inserts at `at` (clamped; -1 appends).
    virtual void AddChild(UID child, int32 at = -1) = 0;
    virtual void RemoveChild(UID child) = 0;
    virtual const std::vector<UID>& GetChildren() const = 0;
};
