#pragma once
#include "CControlView.h"

/// A tree row's chip: the swatch of the boss's UID data, outlined in black.
class SorlinSwatchWidgetControlView : public CControlView {
public:
    explicit SorlinSwatchWidgetControlView(IPMUnknown* boss) : CControlView(boss) {}
    ~SorlinSwatchWidgetControlView() override = default;

    void Draw(IViewPort* viewPort, SysRgn updateRgn = nullptr) override;
};
