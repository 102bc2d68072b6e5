#pragma once
// Value types shared by the graphics port, the graphics context and the drawing utilities:
// colours as fractions, update regions, and the host's graphics IDs.
#include <vector>

#include "object/HostIDs.h"
#include "types/PMRect.h"
#include "types/PMTypes.h"

/// A colour as three fractions from 0 to 1. Callers that think in 0-255 divide by 255.
struct RGBColor {
    PMReal red = 0.0;
    PMReal green = 0.0;
    PMReal blue = 0.0;

    friend bool operator==(const RGBColor& a, const RGBColor& b) {
        return a.red == b.red && a.green == b.green && a.blue == b.blue;
    }
    friend bool operator!=(const RGBColor& a, const RGBColor& b) { return !(a == b); }
};

/// The part of a view that needs drawing, as rectangles in window coordinates. Views are free
/// to draw outside it; nothing is clipped to it.
struct SysRegionData {
    std::vector<PMRect> rects;
};

/// Update regions are passed by pointer; null means "the whole view".
using SysRgn = SysRegionData*;

// Interfaces of the graphics area.
constexpr PMIID IID_IGRAPHICSPORT{0x1605};
constexpr PMIID IID_IVIEWPORT{0x1601};
constexpr PMIID IID_IINTERFACEFONTS{0x154};
constexpr PMIID IID_IINTERFACECOLORS{0x2203};
constexpr PMIID IID_IDRAWINGCONTEXT{0x1619};
constexpr PMIID IID_IEVENTHANDLER{0x108};
constexpr PMIID IID_IEVENTUTILS{0x16424};
constexpr PMIID IID_ITIP{0x1603};
constexpr PMIID IID_IINTERFACEFONTUTILS{0x680};

// The recording viewport boss every drawing of this host goes to.
constexpr ClassID kRecordingViewPortBoss{0x1600};
constexpr ImplementationID kRecordingGraphicsPortImpl{0x1605};
constexpr ImplementationID kRecordingViewPortImpl{0x1601};
constexpr ImplementationID kInterfaceFontsImpl{0x154};
constexpr ImplementationID kInterfaceColorsImpl{0x2203};
constexpr ImplementationID kDrawingContextImpl{0x1619};
constexpr ImplementationID kEventUtilsImpl{0x16424};
constexpr ImplementationID kInterfaceFontUtilsImpl{0x680};
constexpr ImplementationID kDrawingUtilsImpl{0x5A03};
