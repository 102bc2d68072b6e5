#pragma once
#include "CControlView.h"

/// The name, type and mode of a swatch (the boss's three strings), each after its label; the
/// type and mode rows only when they have a text.
class SorlinSwatchInfoTextWidgetControlView : public CControlView {
public:
    explicit SorlinSwatchInfoTextWidgetControlView(IPMUnknown* boss) : CControlView(boss) {}
    ~SorlinSwatchInfoTextWidgetControlView() override = default;

    void Draw(IViewPort* viewPort, SysRgn updateRgn = nullptr) override;
};
