#pragma once
#include "CControlView.h"
#include "PNGArt.h"

/// A picture centred in its view (the icon buttons' pictures), loaded on the first draw from the
/// view's resource; drawn the same whether the view is enabled or not.
class ZeploPngControlView : public CControlView {
public:
    explicit ZeploPngControlView(IPMUnknown* boss) : CControlView(boss) {}

    void Draw(IViewPort* viewPort, SysRgn updateRgn = nullptr) override;

private:
    bool loaded_ = false;
    PNGArt picture_;
};
