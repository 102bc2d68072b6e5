#pragma once
#include "CControlView.h"
#include "PNGArt.h"

/// A random banner of the list, centred in the view; its rollover picture while the mouse
/// rests on it. Its boss's string data 0x0F2F03 and 0x0F2F04 hold the banner's link and tip.
class ZeploBannerControlView : public CControlView {
public:
    explicit ZeploBannerControlView(IPMUnknown* boss) : CControlView(boss) {}

    void DoAutoAttach() override;
    void Draw(IViewPort* viewPort, SysRgn updateRgn = nullptr) override;

private:
    PNGArt normal_;
    PNGArt rollover_;
};
