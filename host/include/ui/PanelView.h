#pragma once
// The host's panel view, public so that a plug-in's panel can answer its own size limits: a
// panel boss of the plug-in (parent class 0x6CC) binds its own view, derived from
// WErasablePanelView, under 0x601. The view keeps the panel's frame, passes size changes on to
// the widgets by their frame bindings and streams its state as CControlView does (register the
// subclass as persistent). ConstrainDimensions answers the size the panel takes when resized;
// the host's own answer clamps to the panel's `min-`/`max-` properties.
#include "ui/CControlView.h"

class PanelView : public CControlView {
public:
    explicit PanelView(IPMUnknown* boss) : CControlView(boss) {}
    ~PanelView() override = default;
};

/// A panel view that erases its background before its widgets draw (every panel of this host).
class WErasablePanelView : public PanelView {
public:
    explicit WErasablePanelView(IPMUnknown* boss) : PanelView(boss) {}
    ~WErasablePanelView() override = default;
};
