#pragma once
// Graphic attribute utilities (0x16D9) on the utilities boss: the fill, stroke and gap swatches
// and other values of a holder, attribute bosses made from values, and the commands that apply
// them to page items or object styles.
#include "swatch/GraphicAttrTypes.h"
#include "types/UIDList.h"

class ICommand;
class IGraphicStyleDescriptor;

class IGraphicAttributeUtils : public IPMUnknown {
public:
    enum { kDefaultIID = 0x16D9 };
    /// The swatch of the holder's fill (0x6E77), stroke (0x6E76) or gap (0x6E89); kFailure
    /// (leaving `uid`) when the holder is null or does not hold the attribute.
    virtual ErrorCode GetFillRenderingUID(UID& uid, const IGraphicStyleDescriptor* holder) const = 0;
    virtual ErrorCode GetStrokeRenderingUID(UID& uid, const IGraphicStyleDescriptor* holder) const = 0;
    virtual ErrorCode GetGapRenderingUID(UID& uid, const IGraphicStyleDescriptor* holder) const = 0;
    virtual ErrorCode GetFillTint(PMReal& tint, const IGraphicStyleDescriptor* holder) const = 0;
    virtual ErrorCode GetStrokeWeight(PMReal& weight, const IGraphicStyleDescriptor* holder) const = 0;
    virtual ErrorCode GetNonPrint(bool16& nonPrint, const IGraphicStyleDescriptor* holder) const = 0;

    /// A new attribute boss of a swatch class (0x6E77, 0x6E76, 0x6E89) naming `swatch`
    /// (adopt it); null for another class.
    virtual IPMUnknown* CreateRenderingAttribute(ClassID attribute, UID swatch) const = 0;
    virtual IPMUnknown* CreateFillRenderingAttribute(UID swatch) const = 0;
    virtual IPMUnknown* CreateStrokeRenderingAttribute(UID swatch) const = 0;
    virtual IPMUnknown* CreateStrokeWeightAttribute(PMReal weight) const = 0;
    /// The attribute maker: a new attribute of code `code` with `value` (adopt it); null for a
    /// code it does not know (docs/graphic-attributes.md lists them: 138 is the stroke
    /// alignment).
    virtual IPMUnknown* CreateAttributeByCode(int32 code, PMReal value) const = 0;

    /// An apply-graphic-attributes command (0x6E4D) setting `attribute` to `swatch` on `items`
    /// (adopt it; process it to apply). `asOverride` and `notify` are kept for callers of other
    /// hosts; this host applies the same way whatever they are.
    virtual ICommand* CreateRenderingCommand(ClassID attribute, UID swatch, const UIDList* items,
                                             bool16 asOverride, bool16 notify) const = 0;
    /// The same for the corner size (0x6E71, points) and corner effect (0x6E70, the class of a
    /// corner implementation: 0x5A15 rounded, 0x5A14 none). Null for no items or another class.
    virtual ICommand* CreateCornerSizeCommand(PMReal size, const UIDList* items, bool16 asOverride,
                                              bool16 notify) const = 0;
    virtual ICommand* CreateCornerEffectCommand(ClassID corner, const UIDList* items, bool16 asOverride,
                                                bool16 notify) const = 0;
};
