/*
 * Draws a strip of swatch chips from the widget's UID list. LayOut works out how many square cells
 * fit in the frame and how wide each one is. Draw fills each cell through SorlinDrawing::Swatch
 * and, when some swatches did not fit, adds a small boxed plus mark near the bottom-right corner.
 */
#include "SorlinMultiSwatchWidgetControlView.h"

#include <cmath>

#include "DataInterfaces.h"
#include "IGraphicsContext.h"
#include "InterfacePtr.h"
#include "SorlinDrawing.h"

SorlinMultiSwatchWidgetControlView::Layout SorlinMultiSwatchWidgetControlView::LayOut(PMReal width,
                                                                                      PMReal height,
                                                                                      int32 count) {
    Layout layout;
    // Both sizes grow by one before fitting. For example, width 99 and height 19 give w 100, h 20
    // and fit 5: seven swatches then give 5 cells of width 20 with overflow, and three swatches
    // give 3 cells of width 33.33.
    const double w = std::fabs(width.GetValue() + 1), h = std::fabs(height.GetValue() + 1);
    // A view without height fits no square cell (and no cell is ever 0 wide).
    const int32 fit = h > 0 ? static_cast<int32>(std::floor(w / h)) : 0;
    layout.cells = count < fit ? count : fit;
    layout.overflow = fit < count;
    if (layout.cells > 0) layout.cellWidth = w / layout.cells;
    return layout;
}

void SorlinMultiSwatchWidgetControlView::Draw(IViewPort* viewPort, SysRgn updateRgn) {
    AGMGraphicsContext gc(viewPort, this, updateRgn);
    IGraphicsPort* port = gc.GetGraphicsPort();
    InterfacePtr<IUIDListData> swatches(this, UseDefaultIID());
    if (!port || !swatches) return;
    const UIDList& list = swatches->GetRef();
    const PMReal w = GetFrame().Width(), h = GetFrame().Height();
    const Layout layout = LayOut(w, h, list.Length());
    const PMReal bigW = w + 1, bigH = h + 1;
    // gsave and grestore bracket every colour and path change made below.
    port->gsave();
    for (int32 i = 0; i < layout.cells; ++i) {
        // An invalid entry leaves its cell blank, and a failed draw stops the remaining cells.
        if (list[i] == kInvalidUID) continue;
        const PMRect cell(PMReal(i) * layout.cellWidth - 1, -1, PMReal(i + 1) * layout.cellWidth - 1, h);
        if (!SorlinDrawing::Swatch(port, list.GetDataBase(), list[i], cell)) break;
    }
    if (layout.overflow) {
        // The mark is centred 8 points in from the right and 12 up from the bottom of the enlarged
        // frame: a white 11-point square, then a pink box and plus over it.
        const PMReal x = bigW - 8, y = bigH - 12;
        port->setrgbcolor(1, 1, 1);
        port->rectfill(x - 5, y - 5, 11, 11);
        port->setrgbcolor(1, 0.5, 0.5);
        port->newpath();
        port->rectpath(x - 4, y - 4, 8, 8);
        port->stroke();
        port->newpath();
        port->moveto(x - 2, y);
        port->lineto(x + 2, y);
        port->stroke();
        port->newpath();
        port->moveto(x, y - 2);
        port->lineto(x, y + 2);
        port->stroke();
    }
    port->grestore();
}
