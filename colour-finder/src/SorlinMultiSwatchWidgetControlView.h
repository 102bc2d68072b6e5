#pragma once
#include "CControlView.h"

/// The chips of several swatches side by side (the boss's UID list), as many as fit as squares,
/// with a plus mark when some did not fit.
class SorlinMultiSwatchWidgetControlView : public CControlView {
public:
    explicit SorlinMultiSwatchWidgetControlView(IPMUnknown* boss) : CControlView(boss) {}
    ~SorlinMultiSwatchWidgetControlView() override = default;

    void Draw(IViewPort* viewPort, SysRgn updateRgn = nullptr) override;

    /// The strip's geometry for `count` swatches in a view `width` × `height`: how many cells
    /// are drawn, each how wide, and whether the overflow mark follows.
    struct Layout {
        int32 cells = 0;
        PMReal cellWidth = 0;
        bool overflow = false;
    };
    static Layout LayOut(PMReal width, PMReal height, int32 count);
};
