/*
 * Paints a row switch in layers inside one gsave/grestore pair: an outline coloured by state,
 * then, only while enabled, a face of inset lines with a flat fill when pressed or a bottom-up
 * gradient otherwise, and last the switch's picture, dimmed when disabled. Pressed needs both
 * hilite and rollover; hover is rollover without hilite.
 */
#include "RanvikSwitchPNGIconControlView.h"

#include <cmath>

#include "IGraphicsContext.h"
#include "IGraphicsPort.h"
#include "InterfacePtr.h"
#include "RanvikID.h"

namespace {

// Strokes an open polyline: the first point starts the path, and each later one extends it.
void Line(IGraphicsPort* port, std::initializer_list<PMPoint> points) {
    port->newpath();
    bool first = true;
    for (const PMPoint& p : points) {
        if (first)
            port->moveto(p.X(), p.Y());
        else
            port->lineto(p.X(), p.Y());
        first = false;
    }
    port->stroke();
}

void HoverTint(IGraphicsPort* port, PMReal g) { port->setrgbcolor((g - 0.106) * 1.1, g, g + 0.058); }
void GreyTint(IGraphicsPort* port, PMReal g) { port->setrgbcolor(g, g, g); }

}  // namespace

void RanvikSwitchPNGIconControlView::Init(const WidgetID& widgetID, const PMRect& frame, RsrcID rsrcID) {
    CControlView::Init(widgetID, frame, rsrcID);
}

void RanvikSwitchPNGIconControlView::DrawGradient(IGraphicsPort* port, PMReal w, PMReal h, PMReal start,
                                                  PMReal end, void (*tint)(IGraphicsPort*, PMReal)) {
    // Face rows run from h - 3 up to 2, so h = 20 gives n = 15 and sixteen lines, rows 17 down to
    // 2.
    const double n = ((h - 3) - 2).GetValue();
    if (n < 0) return;
    for (int32 i = 0; i <= n + 1e-8; ++i) {
        // With n = 0 (h = 5) the single line takes start, avoiding a division by zero.
        const PMReal g = n == 0 ? start : start + i * (end - start) / n;
        tint(port, g);
        Line(port, {PMPoint(2, h - 3 - i), PMPoint(w - 1, h - 3 - i)});
    }
}

void RanvikSwitchPNGIconControlView::Draw(IViewPort* viewPort, SysRgn updateRgn) {
    AGMGraphicsContext gc(viewPort, this, updateRgn);
    InterfacePtr<IGraphicsPort> port(gc.GetViewPort(), UseDefaultIID());
    if (!port) return;
    PMRect frame = GetFrame();
    frame.MoveTo(0, 0);
    const PMReal w = frame.Width(), h = frame.Height();
    const bool pressed = IsHilited() && IsRolledOver();
    const bool hover = IsRolledOver() && !IsHilited();
    port->gsave();

    if (pressed)
        port->setrgbcolor(0.172, 0.383, 0.543);
    else if (hover)
        port->setrgbcolor(0.234, 0.496, 0.692);
    else
        port->setrgbcolor(0.67, 0.675, 0.699);
    Line(port.get(), {PMPoint(w, 0), PMPoint(0, 0), PMPoint(0, h - 1), PMPoint(w, h - 1)});

    if (IsEnabled()) {
        if (pressed) {
            port->setrgbcolor(0.43, 0.551, 0.621);
            Line(port.get(), {PMPoint(1, h - 2), PMPoint(1, 1), PMPoint(w - 1, 1)});
            port->setrgbcolor(0.648, 0.777, 0.848);
            Line(port.get(), {PMPoint(2, h - 2), PMPoint(2, 2), PMPoint(w - 1, 2)});
            port->setrgbcolor(0.758, 0.891, 0.961);
            port->rectfill(3, 3, w - 4, h - 5);
            port->setrgbcolor(0.582, 0.805, 0.922);
            Line(port.get(), {PMPoint(3, h - 2), PMPoint(w - 1, h - 2)});
        } else if (hover) {
            port->setrgbcolor(0.969, 0.989, 0.995);
            Line(port.get(), {PMPoint(w - 1, 1), PMPoint(1, 1), PMPoint(1, h - 2)});
            port->setrgbcolor(0.66, 0.855, 0.957);
            Line(port.get(), {PMPoint(2, h - 2), PMPoint(w - 1, h - 2)});
            DrawGradient(port.get(), w, h, 0.926, 0.961, &HoverTint);
        } else {
            port->setrgbcolor(0.985, 0.985, 0.985);
            Line(port.get(), {PMPoint(w - 1, 1), PMPoint(1, 1), PMPoint(1, h - 2)});
            port->setrgbcolor(0.8, 0.8, 0.8);
            Line(port.get(), {PMPoint(2, h - 2), PMPoint(w - 1, h - 2)});
            DrawGradient(port.get(), w, h, 0.905, 0.945, &GreyTint);
        }
    }

    // The picture loads from the view's resource on first use; if it cannot, the state is restored
    // and only the outline and face remain.
    if (!picture_.IsValid() && !picture_.SetRsrc(kRanvikPluginID, GetRsrcID())) {
        port->grestore();
        return;
    }
    // Translation by (1, 1), one point inside the outline.
    const PMMatrix where(1, 0, 0, 1, 1, 1);
    if (IsEnabled())
        picture_.Draw(port.get(), where);
    else
        picture_.DrawDisabled(port.get(), where);
    port->grestore();
}
