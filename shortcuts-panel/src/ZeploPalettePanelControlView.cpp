#include "ZeploPalettePanelControlView.h"

namespace {

// PMReal's comparisons allow its tolerance, so a value a hair outside a limit stays as given.
PMReal Clamp(const PMReal& value, const PMReal& low, const PMReal& high) {
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

}  // namespace

PMPoint ZeploPalettePanelControlView::ConstrainDimensions(const PMPoint& dimensions) const {
    return PMPoint(Clamp(dimensions.X(), PMReal(207.0), PMReal(500.0)),
                   Clamp(dimensions.Y(), PMReal(250.0), PMReal(1000.0)));
}
