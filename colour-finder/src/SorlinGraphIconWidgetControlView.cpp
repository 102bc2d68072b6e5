/*
 * Draws the plug-in PNG picture named by the stored number within a saved graphics state, and
 * streams that number after the base view's state.
 */
#include "SorlinGraphIconWidgetControlView.h"

#include "IGraphicsContext.h"
#include "IPMStream.h"
#include "PNGArt.h"
#include "SorlinID.h"

void SorlinGraphIconWidgetControlView::Draw(IViewPort* viewPort, SysRgn updateRgn) {
    PNGArt art;
    // A picture that fails to load leaves the view undrawn.
    if (!art.SetRsrc(kSorlinPluginID, RsrcID(static_cast<uint32>(picture_)))) return;
    AGMGraphicsContext gc(viewPort, this, updateRgn);
    IGraphicsPort* port = gc.GetGraphicsPort();
    if (!port) return;
    port->gsave();
    art.Draw(port, PMMatrix());
    port->grestore();
}

void SorlinGraphIconWidgetControlView::ReadWrite(IPMStream* stream, ImplementationID prop) {
    CControlView::ReadWrite(stream, prop);
    stream->XferInt32(picture_);
}
