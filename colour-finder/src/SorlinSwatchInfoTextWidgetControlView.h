#pragma once
#include "CControlView.h"
#include "IGraphicsPort.h"

/// The name, type and mode of a swatch (the boss's three strings), each after its label; the
/// type and mode rows only when they have a text.
class SorlinSwatchInfoTextWidgetControlView : public CControlView {
public:
    explicit SorlinSwatchInfoTextWidgetControlView(IPMUnknown* boss) : CControlView(boss) {}
    ~SorlinSwatchInfoTextWidgetControlView() override = default;

    /// A white ground, the texts in black, a grey line along the top.
    void Draw(IViewPort* viewPort, SysRgn updateRgn = nullptr) override;

protected:
    /// Draws the texts; false (and no top line) without the fonts.
    virtual bool DrawTexts(IGraphicsPort* port, PMReal width);
};
