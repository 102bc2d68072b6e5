#pragma once
#include "CControlView.h"

/// Draws the comparison grid: a header of attribute names and a row per compared style, scrolled
/// by the dialog's two scroll bars, the selected row highlighted.
class VelumoCompareStylesControlView : public CControlView {
public:
    explicit VelumoCompareStylesControlView(IPMUnknown* boss) : CControlView(boss) {}

    void Draw(IViewPort* viewPort, SysRgn updateRgn = nullptr) override;
};
