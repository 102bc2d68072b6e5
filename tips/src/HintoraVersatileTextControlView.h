#pragma once
#include "CControlView.h"

/// A label of the tips dialog in the link colour, in the font and justification its widget gives.
class HintoraVersatileTextControlView : public CControlView {
public:
    explicit HintoraVersatileTextControlView(IPMUnknown* boss) : CControlView(boss) {}

    void Draw(IViewPort* viewPort, SysRgn updateRgn = nullptr) override;
};
