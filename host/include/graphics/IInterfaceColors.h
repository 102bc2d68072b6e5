#pragma once
// Interface colours (interface 0x2203 on the session): the fixed colours of the host's user
// interface, by index. The table is in docs/graphics.md.
#include "graphics/GraphicsTypes.h"
#include "object/IPMUnknown.h"

// Indices the host itself uses.
constexpr int32 kInterfaceWindowBackground = 0;
constexpr int32 kInterfaceControlFace = 1;
constexpr int32 kInterfaceControlShadow = 2;
constexpr int32 kInterfaceControlDarkShadow = 3;
constexpr int32 kInterfaceControlHighlight = 4;
constexpr int32 kInterfaceSelectionBackground = 5;
constexpr int32 kInterfaceControlLightEdge = 6;
constexpr int32 kInterfaceBorder = 7;
constexpr int32 kInterfaceFocusRing = 8;
constexpr int32 kInterfaceDisabledFace = 9;
constexpr int32 kInterfaceDisabledText = 10;
constexpr int32 kInterfaceListBackground = 11;
constexpr int32 kInterfaceText = 12;
constexpr int32 kInterfaceLabelText = 13;
constexpr int32 kInterfaceLinkText = 14;
constexpr int32 kInterfaceSelectedText = 15;
constexpr int32 kInterfaceErrorText = 16;
constexpr int32 kInterfaceHighlightedText = 17;
constexpr int32 kInterfaceColorCount = 18;

class IInterfaceColors : public IPMUnknown {
public:
    enum { kDefaultIID = 0x2203 };

    /// The colour at `index`. An index outside the table answers kFalse and black.
    virtual bool16 GetRealRGBColor(int32 index, PMReal& red, PMReal& green, PMReal& blue) const = 0;
    /// The same as a value; black for an unknown index.
    virtual RGBColor GetRGBColor(int32 index) const = 0;
};

namespace pagehost::graphics {
/// The same table without a session; black for an unknown index.
RGBColor InterfaceColor(int32 index);
}  // namespace pagehost::graphics
