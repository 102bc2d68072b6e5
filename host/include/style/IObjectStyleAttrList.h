#pragma once
// One of an object style's three attribute lists, views on its graphic attributes (0x6E02):
// 0x1B90D the fill, stroke, corner and other graphic attributes, 0x1B90E the transparency
// attributes, 0x1B923 the stroke-style details (classes 0x6E7C to 0x6E81).
#include "swatch/AttributeBossList.h"
#include "object/IPMUnknown.h"

class IObjectStyleAttrList : public IPMUnknown {
public:
    /// The first of the three; ask for the others by their IDs (ObjectStyleIDs.h).
    enum { kDefaultIID = 0x1B90D };
    /// The attributes of this list, in the holder's order (read only).
    virtual const AttributeBossList* GetList() const = 0;
    /// Whether the style can hold attributes of class `cls` at all (any graphic attribute class).
    virtual bool16 AcceptsClass(ClassID cls) const = 0;
    /// Adds `attribute` when it belongs to this list (on the working object; on a style in a
    /// database, commands only). Answers false for an attribute of another list or class.
    virtual bool16 AddAttribute(const IPMUnknown* attribute) = 0;
};
