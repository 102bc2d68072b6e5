#pragma once
#include "PanelView.h"

/// The panel's view: the host's erasable panel view with the panel's own size limits.
class ZeploPalettePanelControlView : public WErasablePanelView {
public:
    explicit ZeploPalettePanelControlView(IPMUnknown* boss) : WErasablePanelView(boss) {}

    /// Width within 207-500 and height within 250-1000 points; a value within 1e-8 of a limit
    /// stays as it is.
    PMPoint ConstrainDimensions(const PMPoint& dimensions) const override;
};
