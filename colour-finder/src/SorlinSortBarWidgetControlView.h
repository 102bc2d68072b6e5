#pragma once
#include "CControlView.h"

/// The bar above a swatch list that chooses its sort key (the boss's integer data): the
/// natural-order square, the name area and the usage, colour-type and colour-mode columns, the
/// chosen one highlighted.
class SorlinSortBarWidgetControlView : public CControlView {
public:
    explicit SorlinSortBarWidgetControlView(IPMUnknown* boss) : CControlView(boss) {}
    ~SorlinSortBarWidgetControlView() override = default;

    void Draw(IViewPort* viewPort, SysRgn updateRgn = nullptr) override;
};
