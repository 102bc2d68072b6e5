#include "SorlinCompactSwatchInfoWidgetControlView.h"

#include "DataInterfaces.h"
#include "IGraphicsContext.h"
#include "InterfacePtr.h"
#include "SorlinDrawing.h"
#include "SorlinID.h"

void SorlinCompactSwatchInfoWidgetControlView::Draw(IViewPort* viewPort, SysRgn updateRgn) {
    AGMGraphicsContext gc(viewPort, this, updateRgn);
    IGraphicsPort* port = gc.GetGraphicsPort();
    if (!port) return;
    const PMReal w = GetFrame().Width(), h = GetFrame().Height();
    port->gsave();
    port->setrgbcolor(1, 1, 1);
    port->rectfill(0, 0, w, h);
    port->setrgbcolor(0, 0, 0);
    InterfaceFontInfo value;
    if (SorlinDrawing::Font(kControlBoldFontId, value)) {
        const PMIID texts[] = {IID_ISORLINNAMEDATA, IID_ISORLINTYPEDATA, IID_ISORLINMODEDATA};
        for (int32 row = 0; row < 3; ++row)
            SorlinDrawing::Text(port, SorlinDrawing::StringOf(this, texts[row]), value, w, 8, 15 * (row + 1));
        SorlinDrawing::TopLine(port, w);
    }
    port->grestore();
}
