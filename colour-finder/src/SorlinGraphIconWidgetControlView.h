#pragma once
#include "CControlView.h"

/// A picture of this plug-in whose ID the tree rows change (SetRsrcID), loaded at every draw and
/// drawn plainly whether enabled or not.
class SorlinGraphIconWidgetControlView : public CControlView {
public:
    explicit SorlinGraphIconWidgetControlView(IPMUnknown* boss) : CControlView(boss) {}
    ~SorlinGraphIconWidgetControlView() override = default;

    void Draw(IViewPort* viewPort, SysRgn updateRgn = nullptr) override;
    /// Keeps `id` as the picture to draw.
    void SetRsrcID(RsrcID id) override { picture_ = static_cast<int32>(id.Get()); }
    /// The view's state, then the picture's ID.
    void ReadWrite(IPMStream* stream, ImplementationID prop);

private:
    int32 picture_ = 0;
};
