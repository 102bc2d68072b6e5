#pragma once
// The IDs of the host's swatches: colours, tints, gradients, mixed inks and the None swatch, the
// swatch list on every workspace and the utilities that work on them (docs/swatches.md).
#include "types/IDs.h"

// Interfaces other hosts share.
constexpr PMIID IID_ICOLORDATA{0x1F01};
constexpr PMIID IID_ISWATCHLIST{0x1F02};
constexpr PMIID IID_IINKTYPE{0x1F04};
constexpr PMIID IID_ISWATCHRENDERING{0x1F23};
constexpr PMIID IID_IGRADIENTDATA{0x5501};
constexpr PMIID IID_ICOLORUTILS{0x16102};
constexpr PMIID IID_IGRAPHICSTATE{0x6E0C};
constexpr PMIID IID_ICURRENTSWATCH{0x6E06};
// The host's own swatch interfaces.
constexpr PMIID IID_ISWATCHINFO{0x32100};
constexpr PMIID IID_ITINTDATA{0x32101};
constexpr PMIID IID_IMIXEDINKDATA{0x32102};
/// What table attributes name is replaced through, when a swatch is deleted (SwatchUseIndex.h).
constexpr PMIID IID_ISWATCHUSEREPLACER{0x32140};

// One class per kind of swatch; which interfaces a swatch carries follows from its class.
constexpr ClassID kNoneSwatchBoss{0x32010};
constexpr ClassID kColorSwatchBoss{0x32011};
constexpr ClassID kTintSwatchBoss{0x32012};
constexpr ClassID kGradientSwatchBoss{0x32013};
constexpr ClassID kMixedInkSwatchBoss{0x32014};
/// The host's own command that runs a change given to it in code (host areas only).
constexpr ClassID kHostEditCmdBoss{0x32015};

// Graphic attribute classes of the three swatch-bearing attributes.
constexpr ClassID kFillSwatchAttrBoss{0x6E77};
constexpr ClassID kStrokeSwatchAttrBoss{0x6E76};
constexpr ClassID kGapSwatchAttrBoss{0x6E89};

/// What the swatch utilities answer for a swatch's kind. Tints and the None swatch have no
/// tints of their own.
enum SwatchKind : int32 {
    kInvalidSwatchKind = -1,
    kNoneSwatchKind = 0,
    kColorSwatchKind = 1,
    kTintSwatchKind = 2,
    kMixedInkSwatchKind = 3,
    kGradientSwatchKind = 6,
};

/// Colour spaces of colour data (0x1F01).
enum ColorSpace : int32 {
    kNoColorSpace = 0,
    kRGBColorSpace = 5,
    kCMYKColorSpace = 6,
    kLabColorSpace = 7,
    kDeviceNColorSpace = 9,
};

/// Ink types (0x1F04).
enum InkType : int32 {
    kUndefinedInk = -1,
    kProcessInk = 0,
    kSpotInk = 1,
    kRegistrationInk = 2,
    kMixedInk = 3,
};

/// Gradient types (0x5501).
enum GradientType : int32 { kLinearGradient = 1, kRadialGradient = 2 };
