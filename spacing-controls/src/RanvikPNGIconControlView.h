#pragma once
// The icon view of the spacing panel, which the fractions plug-in compiles in from here as well:
// a picture of the plug-in that registers it, drawn at the view's top-left corner.
#include "CControlView.h"
#include "PNGArt.h"

class RanvikPNGIconControlView : public CControlView {
public:
    /// `plugin` is the plug-in whose resources hold the picture (the registering plug-in's own).
    RanvikPNGIconControlView(IPMUnknown* boss, PluginID plugin) : CControlView(boss), plugin_(plugin) {}

    /// Loads the view's picture on the first draw (again at the next draw when it failed) and
    /// draws it, dimmed while the view is disabled; nothing without a picture.
    void Draw(IViewPort* viewPort, SysRgn updateRgn = nullptr) override;

private:
    PluginID plugin_;
    PNGArt picture_;
};

/// The view as plug-in `kPlugin` registers it (the factory makes views from the boss alone).
template <uint32 kPlugin>
class PNGIconControlViewOf final : public RanvikPNGIconControlView {
public:
    explicit PNGIconControlViewOf(IPMUnknown* boss) : RanvikPNGIconControlView(boss, PluginID(kPlugin)) {}
};
