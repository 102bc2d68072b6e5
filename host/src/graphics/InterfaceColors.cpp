// The interface colours: light greys for faces and backgrounds, a sunken 3-D edge (shadow on
// top and left, light edge on bottom and right), black text.
#include "graphics/IInterfaceColors.h"

#include "object/CPMUnknown.h"
#include "object/FactoryEntry.h"

namespace pagehost::graphics {
namespace {

constexpr double kColors[kInterfaceColorCount][3] = {
    {0.929, 0.929, 0.929},  // 0 window background
    {0.878, 0.878, 0.878},  // 1 control face
    {0.549, 0.549, 0.549},  // 2 control shadow
    {0.35, 0.35, 0.35},     // 3 control dark shadow
    {0.98, 0.98, 0.98},     // 4 control highlight
    {0.2, 0.45, 0.8},       // 5 selection background
    {1.0, 1.0, 1.0},        // 6 control light edge
    {0.6, 0.6, 0.6},        // 7 border
    {0.3, 0.55, 0.9},       // 8 focus ring
    {0.85, 0.85, 0.85},     // 9 disabled face
    {0.6, 0.6, 0.6},        // 10 disabled text
    {1.0, 1.0, 1.0},        // 11 list background
    {0.0, 0.0, 0.0},        // 12 text
    {0.2, 0.2, 0.2},        // 13 label text
    {0.1, 0.3, 0.7},        // 14 link text
    {1.0, 1.0, 1.0},        // 15 selected text
    {0.75, 0.1, 0.1},       // 16 error text
    {0.0, 0.2, 0.6},        // 17 highlighted text
};

class InterfaceColors : public CPMUnknown<IInterfaceColors> {
public:
    using CPMUnknown<IInterfaceColors>::CPMUnknown;
    bool16 GetRealRGBColor(int32 index, PMReal& red, PMReal& green, PMReal& blue) const override {
        RGBColor c = InterfaceColor(index);
        red = c.red;
        green = c.green;
        blue = c.blue;
        return index >= 0 && index < kInterfaceColorCount ? kTrue : kFalse;
    }
    RGBColor GetRGBColor(int32 index) const override { return InterfaceColor(index); }
};

}  // namespace

RGBColor InterfaceColor(int32 index) {
    if (index < 0 || index >= kInterfaceColorCount) return RGBColor();
    return RGBColor{kColors[index][0], kColors[index][1], kColors[index][2]};
}

}  // namespace pagehost::graphics

using pagehost::graphics::InterfaceColors;
CREATE_PMINTERFACE(InterfaceColors, kInterfaceColorsImpl);
