#pragma once
// Graphic attributes: the fill, stroke, gap, corner, stroke-style and transparency settings of
// page items and object styles. Each attribute is a small boss whose class says what it sets
// (docs/graphic-attributes.md lists the classes) and which carries its value (0x32110) and its
// name and value text (0x6E1D).
#include "types/IDs.h"
#include "object/IPMUnknown.h"
#include "types/PMReal.h"
#include "types/PMTypes.h"

constexpr PMIID IID_IGRAPHICSTYLEDESCRIPTOR{0x6E02};
constexpr PMIID IID_IGRAPHICATTRLIST{0x6E03};
constexpr PMIID IID_IGRAPHICATTRINFO{0x6E1D};
constexpr PMIID IID_IAPPLYATTRDATA{0x6E30};
constexpr PMIID IID_ICORNERPREFS{0x6E42};
constexpr PMIID IID_IGRAPHICATTRIBUTEUTILS{0x16D9};
constexpr PMIID IID_IFILLSTROKEACTIVITY{0x16DA};
constexpr PMIID IID_ITRANSPARENCYATTRUTILS{0x10818};
constexpr PMIID IID_IGRAPHICATTRVALUE{0x32110};

/// The command that applies graphic attributes (its AttributeBossList on 0x6E30) to the items of
/// its item list: page items and object styles alike.
constexpr ClassID kApplyGraphicAttrCmdBoss{0x6E4D};

// Attribute classes (the swatch classes are in SwatchIDs.h).
constexpr ClassID kStrokeTintAttrBoss{0x6E64};
constexpr ClassID kStrokeWeightAttrBoss{0x6E65};
constexpr ClassID kStrokeTypeAttrBoss{0x6E66};
constexpr ClassID kFillTintAttrBoss{0x6E68};
constexpr ClassID kOverprintFillAttrBoss{0x6E69};
constexpr ClassID kOverprintStrokeAttrBoss{0x6E6A};
constexpr ClassID kOverprintGapAttrBoss{0x6E6B};
constexpr ClassID kNonPrintAttrBoss{0x6E6C};
constexpr ClassID kCornerEffectAttrBoss{0x6E70};
constexpr ClassID kCornerSizeAttrBoss{0x6E71};
constexpr ClassID kStartArrowheadAttrBoss{0x6E7C};
constexpr ClassID kEndArrowheadAttrBoss{0x6E7D};
constexpr ClassID kJoinTypeAttrBoss{0x6E7E};
constexpr ClassID kCapTypeAttrBoss{0x6E7F};
constexpr ClassID kMiterLimitAttrBoss{0x6E80};
constexpr ClassID kStrokeAlignmentAttrBoss{0x6E81};
constexpr ClassID kGapTintAttrBoss{0x6E8A};
constexpr ClassID kGradientAngleAttrBoss{0x551E};
constexpr ClassID kCornerPathAttrBoss{0x5A35};
constexpr ClassID kDropShadowAttrBoss{0x1081A};
constexpr ClassID kEffectColorAttrBoss{0x10821};
constexpr ClassID kInnerShadowAttrBoss{0x1084D};
constexpr ClassID kFillDropShadowAttrBoss{0x108DC};
constexpr ClassID kContentDropShadowModeAttrBoss{0x1EB2C};

/// Corner implementations, the value of the corner-effect attribute.
constexpr ClassID kRoundedCornerBoss{0x5A15};
constexpr ClassID kNoCornerBoss{0x5A14};

/// One attribute's value. Which field counts follows from the class's type; an effect colour
/// (kEffectColorAttrBoss) also carries its effect code, and one holder keeps one per code.
struct GraphicAttrValue {
    enum Type : int32 { kSwatch = 0, kReal = 1, kInteger = 2, kBoolean = 3, kClass = 4 };
    ClassID cls;
    int32 code = 0;
    int32 type = kReal;
    UID swatch;         ///< kSwatch, and an effect colour naming a swatch
    PMReal real = 0;    ///< kReal, and an effect colour given as a number
    int32 integer = 0;  ///< kInteger, kBoolean (0 or 1), kClass (the class ID's number)
    bool operator==(const GraphicAttrValue& o) const;
    bool operator!=(const GraphicAttrValue& o) const { return !(*this == o); }
};

/// The value carried by an attribute boss.
class IGraphicAttrValue : public IPMUnknown {
public:
    enum { kDefaultIID = 0x32110 };
    virtual const GraphicAttrValue& Get() const = 0;
    virtual void Set(const GraphicAttrValue& value) = 0;
};
