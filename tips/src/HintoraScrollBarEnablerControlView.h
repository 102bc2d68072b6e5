#pragma once
#include "CControlView.h"

/// Draws nothing: lays out the tip text and its scroll bar, the bar shown and the text narrower
/// only while the text needs scrolling.
class HintoraScrollBarEnablerControlView : public CControlView {
public:
    explicit HintoraScrollBarEnablerControlView(IPMUnknown* boss) : CControlView(boss) {}

    void Draw(IViewPort* viewPort, SysRgn updateRgn = nullptr) override;
};
