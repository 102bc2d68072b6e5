#pragma once
#include "CControlView.h"
#include "PNGArt.h"

class IGraphicsPort;

/// A row switch: an outline open to the right, a face (pressed, hover or normal) while enabled,
/// and the switch's picture, dimmed when disabled.
class RanvikSwitchPNGIconControlView : public CControlView {
public:
    explicit RanvikSwitchPNGIconControlView(IPMUnknown* boss) : CControlView(boss) {}
    ~RanvikSwitchPNGIconControlView() override = default;
    void Init(const WidgetID& widgetID, const PMRect& frame, RsrcID rsrcID) override;
    void Draw(IViewPort* viewPort, SysRgn updateRgn = nullptr) override;

    /// The vertical gradient of the faces: lines from the bottom (h - 3) upwards, from `start`
    /// to `end`; `tint` turns g into a colour. A face of no height draws one line in the start
    /// colour, one of negative height nothing.
    static void DrawGradient(IGraphicsPort* port, PMReal w, PMReal h, PMReal start, PMReal end,
                             void (*tint)(IGraphicsPort*, PMReal));

private:
    PNGArt picture_;
};
