#pragma once
// Transparency attribute utilities (0x10818) on the utilities boss: effect values by effect code
// on a holder, the test for transparency attributes, and applying effect values.
#include <vector>

#include "swatch/GraphicAttrTypes.h"
#include "types/UIDList.h"

class ICommand;
class IGraphicStyleDescriptor;

/// An effect value: a swatch (kind 0) or a number (kind 1).
struct EffectAttrValue {
    int32 kind = -1;  ///< -1 none, 0 swatch, 1 number
    UID swatch;
    PMReal number = 0;
};

class ITransparencyAttrUtils : public IPMUnknown {
public:
    enum { kDefaultIID = 0x10818 };
    /// The value of effect `code` on `holder`; kind -1 when it holds none.
    virtual EffectAttrValue GetEffectValue(int32 code, const IGraphicStyleDescriptor* holder) const = 0;
    /// Whether `attribute` is a transparency attribute (effect classes and effect colours).
    virtual bool16 IsTransparencyAttribute(const IPMUnknown* attribute) const = 0;
    virtual bool16 IsTransparencyAttrClass(ClassID cls) const = 0;
    /// A new effect-colour attribute of `code` (adopt it).
    virtual IPMUnknown* CreateEffectAttribute(int32 code, const EffectAttrValue& value) const = 0;
    /// An apply command setting every (code, value) of the set on `items` (adopt it); null for
    /// no items.
    virtual ICommand* CreateApplyEffectsCommand(const std::vector<std::pair<int32, EffectAttrValue>>& values,
                                                const UIDList* items) const = 0;
};
