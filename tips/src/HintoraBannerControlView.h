#pragma once
#include "CControlView.h"
#include "PNGArt.h"

/// A banner: picks one when its tree comes alive and keeps its address in the 0xF3007 data;
/// draws the highlighted picture while rolled over, centred.
class HintoraBannerControlView : public CControlView {
public:
    explicit HintoraBannerControlView(IPMUnknown* boss) : CControlView(boss) {}

    void DoAutoAttach() override;
    void Draw(IViewPort* viewPort, SysRgn updateRgn = nullptr) override;

private:
    PNGArt normal_;
    PNGArt hilite_;
};
