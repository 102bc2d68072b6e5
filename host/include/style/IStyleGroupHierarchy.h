#pragma once
// Where a style or style group sits among the styles of its manager: a tree of groups whose root
// is the manager's root group. Object styles carry it as 0x33100; text styles and their groups as
// 0xCA0B (IID_ISTYLEHIERARCHY, text/TextIDs.h) and 0x33100 alike.
#include "object/IPMUnknown.h"
#include "types/PMString.h"
#include "types/PMTypes.h"
#include "types/UIDList.h"

class IStyleGroupHierarchy : public IPMUnknown {
public:
    enum { kDefaultIID = 0x33100 };
    /// kInvalidUID for the root group.
    virtual UID GetParentUID() const = 0;
    virtual int32 GetChildCount() const = 0;
    virtual UID GetChildUID(int32 index) const = 0;
    virtual int32 GetChildIndex(UID child) const = 0;
    /// The name shown for the object: its style's or group's name, translated when
    /// `translate` is true and the name is a translation key ("$ID/[No paragraph style]").
    virtual PMString GetName(bool16 translate) const = 0;
    /// Appends every descendant (depth first, in child order) that carries `iid` to `out`.
    virtual void GetDescendants(UIDList& out, PMIID iid) const = 0;
    // Changes, for commands only.
    virtual void SetParentUID(UID parent) = 0;
    virtual void AddChild(UID child, int32 position = -1) = 0;
    virtual void RemoveChild(UID child) = 0;
};

/// A style group's name.
class IStyleGroupInfo : public IPMUnknown {
public:
    enum { kDefaultIID = 0x33101 };
    virtual const PMString& GetName() const = 0;
    virtual void SetName(const PMString& name) = 0;
};
