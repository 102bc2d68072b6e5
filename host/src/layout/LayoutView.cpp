// The layout view. An item is filled and stroked from its graphic attributes through the
// swatches' rendering, along its path when it has one of its own; what it does not set (an item no attribute
// was applied to) is drawn in its layer's colour: filled with a quarter of it over white and outlined with it
// at 1 point.
#include "layout/LayoutView.h"

#include <array>
#include <utility>
#include <vector>

#include "object/CreateObject.h"
#include "database/DataInterfaces.h"
#include "layout/IAdornments.h"
#include "layout/IFrameContentDrawer.h"
#include "document/IDocumentLayer.h"
#include "layout/IHierarchy.h"
#include "layout/IGeometry.h"
#include "layout/IMargins.h"
#include "layout/ISpreadLayer.h"
#include "layout/ItemPaths.h"
#include "graphics/IViewPort.h"
#include "object/InterfacePtr.h"
#include "layout/Layout.h"
#include "swatch/IGraphicAttributeUtils.h"
#include "swatch/IGraphicStyleDescriptor.h"
#include "swatch/ISwatchRendering.h"
#include "swatch/SwatchIDs.h"

namespace pagehost::layout {
namespace {

// Each attached adornment draws itself through its class's drawing interface, in its own
// graphics state, after the item. What it paints is the area it reports as painted (the area a
// view repaints for it): the drawing is clipped to those bounds.
void DrawAdornments(IDataBase* db, UID item, IGraphicsPort* port, IPMUnknown* view,
                    const PMMatrix& toPasteboard) {
    InterfacePtr<IAdornmentList> list = QueryObject<IAdornmentList>(db, item);
    InterfacePtr<IPMUnknown> object = QueryObject<IPMUnknown>(db, item, IID_IUNKNOWN);
    if (!list || !object) return;
    InterfacePtr<IGeometry> geometry = QueryObject<IGeometry>(db, item);
    const PMRect inner = geometry ? geometry->GetPathBoundingBox() : PMRect();
    for (const IAdornmentList::Entry& e : list->GetAdornments()) {
        InterfacePtr<IAdornmentShape> shape(
            static_cast<IAdornmentShape*>(::CreateObject(e.cls, IID_IADORNMENTSHAPE)));
        if (!shape) continue;
        GraphicsData gd(port, view);
        const PMRect painted =
            shape->GetPaintedAdornmentBounds(object.get(), toPasteboard.Transform(inner), toPasteboard);
        port->gsave();
        port->newpath();
        port->rectpath(painted);
        port->clip();
        shape->DrawAdornment(object.get(), e.drawOrder, &gd, kAdornmentDrawOnScreen);
        port->grestore();
    }
}

// A segment from one point to the next: straight when neither direction point leaves its
// anchor, else a cubic curve through them.
void Segment(IGraphicsPort* port, const PathPoint& from, const PathPoint& to) {
    if (from.right == from.anchor && to.left == to.anchor) {
        port->lineto(to.anchor.X(), to.anchor.Y());
        return;
    }
    port->curveto(from.right.X(), from.right.Y(), to.left.X(), to.left.Y(), to.anchor.X(), to.anchor.Y());
}

// Adds `paths` to the current path; with `closedOnly` the open ones are left out (they take no
// fill). Answers whether it added any.
bool AddPaths(IGraphicsPort* port, const std::vector<ItemPath>& paths, bool closedOnly) {
    bool any = false;
    for (const ItemPath& path : paths) {
        if (path.points.empty() || (closedOnly && !path.closed)) continue;
        any = true;
        const std::vector<PathPoint>& points = path.points;
        port->moveto(points.front().anchor.X(), points.front().anchor.Y());
        for (size_t i = 1; i < points.size(); ++i) Segment(port, points[i - 1], points[i]);
        if (!path.closed) continue;
        Segment(port, points.back(), points.front());
        port->closepath();
    }
    return any;
}

// The swatch's rendering over `bounds`, inside the closed paths when there are any.
void FillWith(IGraphicsPort* port, ISwatchRendering* swatch, const std::vector<ItemPath>& paths,
              const PMRect& bounds) {
    if (paths.empty()) return swatch->Draw(port, bounds);
    port->gsave();
    port->newpath();
    if (AddPaths(port, paths, true)) {
        port->clip();
        swatch->Draw(port, bounds);
    }
    port->grestore();
}

// An item drawn with its inner coordinates mapped to the pasteboard by `toPasteboard`. A spline
// with a path of its own is filled inside its closed paths and stroked along all of them; any
// other item is its bounds' rectangle.
void DrawItem(IDataBase* db, UID item, IGraphicsPort* port, IPMUnknown* view, const PMMatrix& toPasteboard,
              double r, double g, double b) {
    InterfacePtr<IIntData> flags = QueryObject<IIntData>(db, item, IID_IITEMVISIBILITY);
    if (flags && (flags->Get() & kItemHidden)) return;
    InterfacePtr<IGeometry> geometry = QueryObject<IGeometry>(db, item);
    const PMRect bounds = geometry ? geometry->GetBBox(toPasteboard) : PMRect();
    const std::vector<ItemPath> paths = TransformPaths(OwnPaths(db, item), toPasteboard);
    if (db->GetClass(item) != kGroupItemBoss) {
        InterfacePtr<IGraphicStyleDescriptor> holder = QueryObject<IGraphicStyleDescriptor>(db, item);
        InterfacePtr<IGraphicAttributeUtils> attrs(UtilsBoss::QueryUtils<IGraphicAttributeUtils>());
        UID fill, stroke;
        const bool filled = holder && attrs && attrs->GetFillRenderingUID(fill, holder) == kSuccess;
        const bool stroked = holder && attrs && attrs->GetStrokeRenderingUID(stroke, holder) == kSuccess;
        if (InterfacePtr<ISwatchRendering> swatch = QueryObject<ISwatchRendering>(db, fill);
            filled && swatch) {
            // The None swatch paints nothing on an item; a path clips the swatch's rendering.
            PMReal red, green, blue;
            if (swatch->GetRGB(red, green, blue)) FillWith(port, swatch.get(), paths, bounds);
        } else if (!filled) {
            port->setrgbcolor(0.75 + r / 4, 0.75 + g / 4, 0.75 + b / 4);
            if (paths.empty()) {
                port->rectfill(bounds);
            } else {
                port->newpath();
                if (AddPaths(port, paths, true)) port->fill();
            }
        }
        PMReal weight = 1;
        if (stroked) attrs->GetStrokeWeight(weight, holder);
        PMReal red = r, green = g, blue = b;
        InterfacePtr<ISwatchRendering> line =
            QueryObject<ISwatchRendering>(db, stroked ? stroke : kInvalidUID);
        if (!stroked || (line && line->GetRGB(red, green, blue) && weight > 0)) {
            port->setrgbcolor(red, green, blue);
            port->setlinewidth(weight);
            if (paths.empty()) {
                port->rectstroke(bounds);
            } else {
                port->newpath();
                AddPaths(port, paths, false);
                port->stroke();
            }
        }
    }
    for (const UID child : Children(db, item)) {
        if (InterfacePtr<IFrameContentDrawer> content = QueryObject<IFrameContentDrawer>(db, child)) {
            port->gsave();
            content->DrawContent(port, toPasteboard);
            port->grestore();
            continue;
        }
        InterfacePtr<ITransform> transform = QueryObject<ITransform>(db, child);
        PMMatrix m = transform ? transform->GetInnerToParentMatrix() : PMMatrix();
        m.Concat(toPasteboard);
        DrawItem(db, child, port, view, m, r, g, b);
    }
    DrawAdornments(db, item, port, view, toPasteboard);
}

PMMatrix InnerToPasteboard(IDataBase* db, UID item) {
    InterfacePtr<ITransform> transform = QueryObject<ITransform>(db, item);
    return transform ? transform->GetInnerToPasteboardMatrix() : PMMatrix();
}

// The view's colour for what has no attributes of its own on document layer `layer`.
void ColourOfLayer(IDataBase* db, UID layer, double& r, double& g, double& b) {
    int32 userIndex = 0;
    for (const UID uid : Layers(db)) {
        InterfacePtr<IDocumentLayer> l = QueryObject<IDocumentLayer>(db, uid);
        if (l && l->IsUserLayer()) ++userIndex;
        if (uid == layer) break;
    }
    LayerColour(userIndex, r, g, b);
}

UID SpreadOf(IDataBase* db, UID page) {
    InterfacePtr<IHierarchy> h = QueryObject<IHierarchy>(db, page);
    return h ? h->GetSpreadUID() : kInvalidUID;
}

}  // namespace

void LayerColour(int32 userIndex, double& red, double& green, double& blue) {
    // Light Blue, Red, Green, Blue, Yellow, Magenta, Cyan, Gray, then again.
    static const double kColours[][3] = {{0.31, 0.6, 1}, {1, 0, 0},    {0.31, 1, 0.31}, {0, 0, 1},
                                         {1, 1, 0.31},   {1, 0.31, 1}, {0, 1, 1},       {0.5, 0.5, 0.5}};
    const double* c = kColours[(userIndex > 0 ? userIndex - 1 : 0) % 8];
    red = c[0];
    green = c[1];
    blue = c[2];
}

PMRect SpreadViewArea(IDataBase* db, UID page) { return PasteboardBounds(db, SpreadOf(db, page)); }

void DrawSpread(IDataBase* db, UID page, IGraphicsPort* port, IPMUnknown* view) {
    const UID spread = SpreadOf(db, page);
    if (!port || spread == kInvalidUID) return;
    port->gsave();
    port->setgray(0.85);
    port->rectfill(PasteboardBounds(db, spread));
    for (const UID p : PagesOf(db, spread)) {
        const PMRect r = PasteboardBounds(db, p);
        port->setgray(1);
        port->rectfill(r);
        port->setgray(0);
        port->setlinewidth(1);
        port->rectstroke(r);
        InterfacePtr<IMargins> margins = QueryObject<IMargins>(db, p);
        if (!margins) continue;
        const PageMargins m = margins->Get();
        const PMRect inner(r.Left() + m.left, r.Top() + m.top, r.Right() - m.right, r.Bottom() - m.bottom);
        port->setrgbcolor(1, 0, 1);
        port->setlinewidth(0.5);
        port->rectstroke(inner);
        // Column guides: the gutters' edges.
        port->setrgbcolor(0.5, 0.3, 1);
        const double width = (inner.Width().GetValue() - m.gutter.GetValue() * (m.columns - 1)) / m.columns;
        for (int32 c = 1; c < m.columns; ++c) {
            const double right = inner.Left().GetValue() + c * width + (c - 1) * m.gutter.GetValue();
            for (const double x : {right, right + m.gutter.GetValue()}) {
                port->newpath();
                port->moveto(x, inner.Top());
                port->lineto(x, inner.Bottom());
                port->stroke();
            }
        }
    }
    int32 userIndex = 0;
    std::vector<std::pair<UID, std::array<double, 3>>> guides;
    for (const UID layer : Layers(db)) {
        InterfacePtr<IDocumentLayer> l = QueryObject<IDocumentLayer>(db, layer);
        if (!l || !l->IsUserLayer()) continue;
        ++userIndex;
        if (!l->IsVisible()) continue;
        double r = 0, g = 0, b = 0;
        LayerColour(userIndex, r, g, b);
        for (const UID item : Children(db, SpreadLayerOf(db, spread, layer, false)))
            DrawItem(db, item, port, view, InnerToPasteboard(db, item), r, g, b);
    }
    port->grestore();
}

void DrawItemAt(IDataBase* db, UID item, const PMMatrix& toPasteboard, UID colourOf, IGraphicsPort* port) {
    InterfacePtr<IHierarchy> holder = QueryObject<IHierarchy>(db, colourOf);
    InterfacePtr<ISpreadLayer> spreadLayer =
        QueryObject<ISpreadLayer>(db, holder ? holder->GetLayerUID() : kInvalidUID);
    double r = 0, g = 0, b = 0;
    ColourOfLayer(db, spreadLayer ? spreadLayer->GetDocLayerUID() : kInvalidUID, r, g, b);
    if (!port) return;
    port->gsave();
    DrawItem(db, item, port, nullptr, toPasteboard, r, g, b);
    port->grestore();
}

}  // namespace pagehost::layout
