/*
 * Paints the sort bar in layers: a vertical grey gradient across the whole bar, a tinted gradient
 * over the area of the current key, grey frame and dividers, the "Name " label, and then the
 * column pictures. The key is the boss's integer data. The list comes from the tree that TreeOf
 * pairs with this bar. Without the key or the list, only the grey ground is painted. The area
 * edges are the same ones NextKey in the event handler uses for hit testing.
 */
#include "SorlinSortBarWidgetControlView.h"

#include "DataInterfaces.h"
#include "IGraphicsContext.h"
#include "IPanelControlData.h"
#include "ISorlinSwatchList.h"
#include "InterfacePtr.h"
#include "PNGArt.h"
#include "SorlinDrawing.h"
#include "SorlinID.h"
#include "SorlinSortBarWidgetEventHandler.h"

void SorlinSortBarWidgetControlView::Draw(IViewPort* viewPort, SysRgn updateRgn) {
    AGMGraphicsContext gc(viewPort, this, updateRgn);
    IGraphicsPort* port = gc.GetGraphicsPort();
    if (!port) return;
    // r and h are the last pixel column and the last pixel row. The three right-hand columns are
    // squares of side h counted from r. For example, a 200 by 20 frame gives r 199 and h 19, so
    // the columns start at 142, 161 and 180.
    const PMReal r = GetFrame().Width() - 1, h = GetFrame().Height() - 1;
    const auto lines = [&](PMReal from, PMReal to, auto colour) {
        // One horizontal line is stroked per pixel row, and t runs from 0 at the top towards 1 at
        // the bottom. Each colour callback therefore produces a vertical gradient.
        for (int32 y = 0; PMReal(y) < h; ++y) {
            colour(PMReal(y) / h);
            port->newpath();
            port->moveto(from, y);
            port->lineto(to, y);
            port->stroke();
        }
    };
    port->gsave();
    lines(1, r, [&](PMReal t) {
        // The grey runs from 254/255 at the top to about 225/255 at the bottom.
        const PMReal grey = (PMReal(254) - PMReal(29) * t) / 255;
        port->setrgbcolor(grey, grey, grey);
    });

    InterfacePtr<IIntData> key(this, UseDefaultIID());
    InterfacePtr<IPanelControlData> panel(SorlinDrawing::QueryDialogPanel(this));
    IControlView* tree = panel ? panel->FindWidget(SorlinSortBar::TreeOf(GetWidgetID())) : nullptr;
    InterfacePtr<ISorlinSwatchList> list(tree, UseDefaultIID());
    if (!key || !list) {
        port->grestore();
        return;
    }
    // An out-of-range key is written back as 0 in the data itself, so both this highlight and the
    // next click see natural order.
    if (key->Get() < 0 || key->Get() > 12) key->Set(0);
    const int32 k = key->Get();
    // The rows are the areas from left to right: the natural-order square, the name area, then the
    // three columns at h, 2h and 3h from the right edge.
    const PMReal bounds[][2] = {
        {1, h + 5}, {h + 5, r - 3 * h}, {r - 3 * h, r - 2 * h}, {r - 2 * h, r - h}, {r - h, r}};
    // Keys 1-2 map to the name area, 3-5 to the first column, 6-8 to the second and 9-12 to the
    // third. For example, key 7 picks row 3, which is highlighted from r-2h to r-h.
    const int32 area = k == 0 ? 0 : k <= 2 ? 1 : k <= 5 ? 2 : k <= 8 ? 3 : 4;
    lines(bounds[area][0], bounds[area][1], [&](PMReal t) {
        port->setrgbcolor((PMReal(242) - PMReal(25) * t) / 255, (PMReal(249) - PMReal(13) * t) / 255,
                          (PMReal(252) - PMReal(6) * t) / 255);
    });

    port->setrgbcolor(0.8, 0.8, 0.8);
    port->newpath();
    port->rectpath(PMRect(1, 0, r, h));
    port->stroke();
    // The dividers stand exactly on the inner area edges used in the bounds above.
    for (const PMReal x : {h + 5, r - 3 * h, r - 2 * h, r - h}) {
        port->newpath();
        port->moveto(x, 0);
        port->lineto(x, h);
        port->stroke();
    }

    port->setrgbcolor(0, 0, 0);
    InterfaceFontInfo font;
    if (SorlinDrawing::Font(kControlFontId, font))
        SorlinDrawing::Text(port, PMString("Name ", PMString::kNoTranslate), font, 50, 32, 15);

    const struct {
        RsrcID picture;
        PMReal x;
    } icons[] = {{kSorlinNaturalOrderPNG, 7},
                 {kSorlinGraphicsOnlyPNG, r - 3 * h + 4},
                 {kSorlinColorTypePNG, r - 2 * h + 4},
                 {kSorlinColorModePNG, r - h + 4}};
    for (const auto& icon : icons) {
        PNGArt art;
        // The first picture that fails to load stops the loop, so no picture after it is drawn.
        if (!art.SetRsrc(kSorlinPluginID, icon.picture)) break;
        art.Draw(port, PMMatrix(1, 0, 0, 1, icon.x, 4));
    }
    port->grestore();
}
