#pragma once
// A graphic attribute's name and value text (0x6E1D), on every attribute boss.
#include "swatch/GraphicAttrTypes.h"
#include "types/PMString.h"

class IGraphicAttrInfo : public IPMUnknown {
public:
    enum { kDefaultIID = 0x6E1D };
    /// The attribute's own name (translatable); a new string the caller deletes.
    virtual PMString* CreateName() const = 0;
    /// The value as text, swatch names read from `workspace`'s database (not translatable).
    virtual PMString GetValueAsText(const IPMUnknown* workspace) const = 0;
    virtual ClassID GetAttributeClass() const = 0;
};
