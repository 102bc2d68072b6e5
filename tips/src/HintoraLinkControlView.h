#pragma once
#include "CControlView.h"
#include "PNGArt.h"

/// A link of the tips dialog: the link icon and the title (0xF3006 data); rolled over, the
/// rollover icon, the title in the link colour and a "»" after it.
class HintoraLinkControlView : public CControlView {
public:
    explicit HintoraLinkControlView(IPMUnknown* boss) : CControlView(boss) {}

    void Draw(IViewPort* viewPort, SysRgn updateRgn = nullptr) override;

private:
    bool loaded_ = false;
    PNGArt icon_;
    PNGArt rolloverIcon_;
};
