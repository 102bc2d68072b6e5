/*
 * Draws a tree row's colour chip: the swatch named by the widget's UID data fills the frame inset
 * by one unit, then a black outline is stroked just outside it, all between gsave and grestore.
 */
#include "SorlinSwatchWidgetControlView.h"

#include "DataInterfaces.h"
#include "IGraphicsContext.h"
#include "InterfacePtr.h"
#include "SorlinDrawing.h"

void SorlinSwatchWidgetControlView::Draw(IViewPort* viewPort, SysRgn updateRgn) {
    AGMGraphicsContext gc(viewPort, this, updateRgn);
    IGraphicsPort* port = gc.GetGraphicsPort();
    if (!port) return;
    const PMReal w = GetFrame().Width(), h = GetFrame().Height();
    port->gsave();
    InterfacePtr<IUIDData> swatch(this, UseDefaultIID());
    // A swatch that fails to draw leaves the chip blank, without an outline; a null reference gets
    // the outline alone.
    if (swatch && swatch->GetRef() != UIDRef::gNull &&
        !SorlinDrawing::Swatch(port, swatch->GetItemDataBase(), swatch->GetItem(),
                               PMRect(0, 0, w - 1, h - 1))) {
        port->grestore();
        return;
    }
    port->setrgbcolor(0, 0, 0);
    port->newpath();
    port->moveto(-1, -1);
    port->lineto(w, -1);
    port->lineto(w, h);
    port->lineto(-1, h);
    port->lineto(-1, -1);
    port->stroke();
    port->grestore();
}
