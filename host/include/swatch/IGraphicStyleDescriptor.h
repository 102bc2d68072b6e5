#pragma once
// The graphic attributes a page item or object style holds (0x6E02), in the order they were
// first set. Any boss can carry it: page items, object styles, the test bosses.
#include "swatch/AttributeBossList.h"
#include "swatch/GraphicAttrTypes.h"

class IGraphicStyleDescriptor : public IPMUnknown {
public:
    enum { kDefaultIID = 0x6E02 };
    virtual int32 CountAttributes() const = 0;
    virtual const GraphicAttrValue* GetNthValue(int32 index) const = 0;
    /// The value of class `cls` (for effect colours: of `code`); null when not held.
    virtual const GraphicAttrValue* GetValue(ClassID cls, int32 code = 0) const = 0;
    /// The attribute of class `cls` as a new boss, as `iid` (adopt it); null when not held.
    virtual IPMUnknown* QueryAttribute(ClassID cls, PMIID iid) const = 0;
    /// Every held attribute as a new list; the caller deletes it.
    virtual AttributeBossList* CreateAttributeList() const = 0;
    // Changes, for commands only (recorded for undo).
    virtual void SetValue(const GraphicAttrValue& value) = 0;
    virtual void RemoveValue(ClassID cls, int32 code = 0) = 0;
    virtual void RemoveAll() = 0;
};
