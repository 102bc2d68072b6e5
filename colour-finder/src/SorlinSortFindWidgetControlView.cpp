/*
 * Draws the sort/find toggle, picking the find picture when the boss's integer data is non-zero
 * and the sort picture otherwise. When the picture cannot be loaded, nothing at all is drawn. The
 * picture is placed 2 units down from the frame's top.
 */
#include "SorlinSortFindWidgetControlView.h"

#include "DataInterfaces.h"
#include "IGraphicsContext.h"
#include "InterfacePtr.h"
#include "PNGArt.h"
#include "SorlinID.h"

void SorlinSortFindWidgetControlView::Draw(IViewPort* viewPort, SysRgn updateRgn) {
    InterfacePtr<IIntData> mode(this, UseDefaultIID());
    PNGArt art;
    if (!art.SetRsrc(kSorlinPluginID, mode && mode->Get() != 0 ? kSorlinFindModePNG : kSorlinSortModePNG))
        return;
    AGMGraphicsContext gc(viewPort, this, updateRgn);
    IGraphicsPort* port = gc.GetGraphicsPort();
    if (!port) return;
    port->gsave();
    art.Draw(port, PMMatrix(1, 0, 0, 1, 0, 2));
    port->grestore();
}
