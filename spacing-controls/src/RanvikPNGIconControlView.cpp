/*
 * Draws the view's PNG picture, loaded from plugin_'s resources by the view's resource ID at the
 * first draw, dimmed while the view is disabled.
 */
#include "RanvikPNGIconControlView.h"

#include "IGraphicsContext.h"
#include "IGraphicsPort.h"
#include "InterfacePtr.h"

void RanvikPNGIconControlView::Draw(IViewPort* viewPort, SysRgn updateRgn) {
    AGMGraphicsContext gc(viewPort, this, updateRgn);
    InterfacePtr<IGraphicsPort> port(gc.GetViewPort(), UseDefaultIID());
    if (!port) return;
    port->gsave();
    // A failed load restores the port before returning so gsave stays balanced; the picture stays
    // invalid and the load is tried again at the next draw.
    if (!picture_.IsValid() && !picture_.SetRsrc(plugin_, GetRsrcID())) {
        port->grestore();
        return;
    }
    // The identity matrix draws the picture at the view's top-left corner, unscaled.
    const PMMatrix where(1, 0, 0, 1, 0, 0);
    if (IsEnabled())
        picture_.Draw(port.get(), where);
    else
        picture_.DrawDisabled(port.get(), where);
    port->grestore();
}
