/*
 * Draws a PNG picture centred in the widget's frame, loading it only on the first draw.
 */
#include "HintoraLogoControlView.h"

#include "IGraphicsContext.h"
#include "IGraphicsPort.h"
#include "InterfacePtr.h"

void HintoraLogoControlView::Draw(IViewPort* viewPort, SysRgn updateRgn) {
    if (!loaded_) {
        // Loaded once: the variant is the one in force at the first draw.
        picture_.SetRsrc(GetRsrcPluginID(), GetRsrcID(), IsRolledOver());
        loaded_ = true;
    }
    AGMGraphicsContext gc(viewPort, this, updateRgn);
    InterfacePtr<IGraphicsPort> port(gc.GetViewPort(), UseDefaultIID());
    if (!port) return;
    const PMRect frame = GetFrame();
    // Centring by integer halves: a 200-wide frame and a 120-wide picture give left 40; a picture
    // wider than the frame gets a negative offset.
    const int32 left = (static_cast<int32>(frame.Width().GetValue()) - picture_.GetWidth()) / 2;
    const int32 top = (static_cast<int32>(frame.Height().GetValue()) - picture_.GetHeight()) / 2;
    picture_.Draw(port.get(), PMMatrix(1, 0, 0, 1, left, top));
}
