#pragma once
#include "CControlView.h"
#include "PNGArt.h"

/// The logo of the tips dialog, centred in its frame; the picture comes from the widget's own
/// resource ID and plug-in.
class HintoraLogoControlView : public CControlView {
public:
    explicit HintoraLogoControlView(IPMUnknown* boss) : CControlView(boss) {}

    void Draw(IViewPort* viewPort, SysRgn updateRgn = nullptr) override;

private:
    bool loaded_ = false;
    PNGArt picture_;
};
