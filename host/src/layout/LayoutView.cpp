// The layout view. An item is filled and stroked from its graphic attributes through the
// swatches' rendering, along its path when it has one of its own; what it does not set (an item no attribute
// was applied to) is drawn in its layer's colour: filled with a quarter of it over white and outlined with it
// at 1 point.
#include "layout/LayoutView.h"

#include <algorithm>
#include <string>
#include <vector>

#include "object/CreateObject.h"
#include "database/DataInterfaces.h"
#include "layout/IAdornments.h"
#include "layout/IFrameContentDrawer.h"
#include "document/IDocumentLayer.h"
#include "layout/IHierarchy.h"
#include "layout/IGeometry.h"
#include "layout/IGuide.h"
#include "document/IDocument.h"
#include "document/Documents.h"
#include "file/IURIUtils.h"
#include "graphics/InterfaceFonts.h"
#include "graphics/PNGArt.h"
#include "layout/IPageItemLabel.h"
#include "layout/LayoutIDs.h"
#include "layout/IMargins.h"
#include "layout/ISpreadLayer.h"
#include "layout/ItemPaths.h"
#include "graphics/IViewPort.h"
#include "object/InterfacePtr.h"
#include "layout/Layout.h"
#include "LayoutImpls.h"
#include "swatch/IGraphicAttributeUtils.h"
#include "swatch/IGraphicStyleDescriptor.h"
#include "swatch/GraphicAttrTypes.h"
#include "swatch/ISwatchRendering.h"
#include "swatch/SwatchIDs.h"

namespace pagehost::layout {
namespace {

// Each attached adornment draws itself through its class's drawing interface, in its own
// graphics state, after the item. What it paints is the area it reports as painted (the area a
// view repaints for it): the drawing is clipped to those bounds.
void DrawAdornments(IDataBase* db, UID item, IGraphicsPort* port, IPMUnknown* view,
                    const PMMatrix& toPasteboard) {
    InterfacePtr<IAdornmentList> list = InstantiateAs<IAdornmentList>(db, item);
    InterfacePtr<IPMUnknown> object = InstantiateAs<IPMUnknown>(db, item, IID_IUNKNOWN);
    if (!list || !object) return;
    InterfacePtr<IGeometry> geometry = InstantiateAs<IGeometry>(db, item);
    const PMRect inner = geometry ? geometry->GetPathBoundingBox() : PMRect();
    for (const IAdornmentList::Entry& e : list->GetAdornments()) {
        InterfacePtr<IAdornmentShape> shape(
            AdoptAs<IAdornmentShape>(::CreateObject(e.cls, IID_IADORNMENTSHAPE)));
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

// The file a link names: an absolute path, a "file:" URI, or a path relative to the folder of
// the document's own file. Empty when it names none of these.
std::string LinkedFile(IDataBase* db, const std::string& link) {
    if (link.rfind("file:", 0) == 0) {
        // Packages write "file:/a/b" as often as "file:///a/b".
        const std::string uri = link.rfind("file://", 0) == 0 ? link : "file://" + link.substr(5);
        InterfacePtr<IURIUtils> uris(UtilsBoss::QueryUtils<IURIUtils>());
        IDFile file;
        return uris && uris->URIToIDFile(URI(uri), file) ? file.GetPath() : std::string();
    }
    if (link.empty() || link.front() == '/') return link;
    const std::string own = document::DocumentFile(db);
    const size_t slash = own.rfind('/');
    return slash == std::string::npos ? std::string() : own.substr(0, slash + 1) + link;
}

// An image or placed graphic: the picture its link names, stretched over the item's bounds,
// when that is a PNG or JPEG the picture reader takes; else the placeholder, an outline of
// `frame` (pasteboard coordinates) crossed corner to corner, with the link's file name.
void DrawContent(IDataBase* db, UID item, IGraphicsPort* port, const PMMatrix& toPasteboard,
                 const PMRect& frame) {
    InterfacePtr<IPageItemLabel> link = InstantiateAs<IPageItemLabel>(db, item, IID_ILINKPATH);
    const std::string name = link ? link->GetLabel().GetUTF8String() : std::string();
    InterfacePtr<IGeometry> geometry = InstantiateAs<IGeometry>(db, item);
    const PMRect inner = geometry ? geometry->GetPathBoundingBox() : PMRect();
    const std::string path = LinkedFile(db, name);
    PNGArt art;
    if (!path.empty() && art.SetFile(IDFile(path)) && inner.Width() > PMReal(0) &&
        inner.Height() > PMReal(0)) {
        PMMatrix where(inner.Width() / art.GetWidth(), 0, 0, inner.Height() / art.GetHeight(), inner.Left(),
                       inner.Top());
        where.Concat(toPasteboard);
        art.Draw(port, where);
        return;
    }
    port->gsave();
    port->setgray(0.45);
    port->setlinewidth(0.5);
    port->rectstroke(frame);
    port->newpath();
    port->moveto(frame.Left(), frame.Top());
    port->lineto(frame.Right(), frame.Bottom());
    port->moveto(frame.Right(), frame.Top());
    port->lineto(frame.Left(), frame.Bottom());
    port->stroke();
    const size_t slash = name.find_last_of("/\\");
    const std::string file = slash == std::string::npos ? name : name.substr(slash + 1);
    if (!file.empty()) {
        port->newpath();
        port->rectpath(frame);
        port->clip();
        port->setgray(0.2);
        port->selectfont(kPaletteWindowFontId, 9);
        port->moveto(frame.Left() + 3, frame.Top() + 11);
        port->show(PMString(file.c_str(), PMString::kNoTranslate));
    }
    port->grestore();
}

// The tint an item sets for class `cls` (0 to 1); 1, full strength, when it sets none.
double TintOf(const IGraphicStyleDescriptor* holder, ClassID cls) {
    const GraphicAttrValue* v = holder ? holder->GetValue(cls) : nullptr;
    const double tint = v ? v->real.GetValue() : 100;
    return tint >= 0 && tint < 100 ? tint / 100 : 1;
}

// The colour at `tint` of its strength, over white paper.
void SetTinted(IGraphicsPort* port, const PMReal& red, const PMReal& green, const PMReal& blue, double tint) {
    port->setrgbcolor(1 - tint * (1 - red.GetValue()), 1 - tint * (1 - green.GetValue()),
                      1 - tint * (1 - blue.GetValue()));
}

// An item drawn with its inner coordinates mapped to the pasteboard by `toPasteboard`. A spline
// with a path of its own is filled inside its closed paths and stroked along all of them; any
// other item is its bounds' rectangle.
void DrawItem(IDataBase* db, UID item, IGraphicsPort* port, IPMUnknown* view, const PMMatrix& toPasteboard,
              double r, double g, double b) {
    InterfacePtr<IIntData> flags = InstantiateAs<IIntData>(db, item, IID_IITEMVISIBILITY);
    if (flags && (flags->Get() & kItemHidden)) return;
    InterfacePtr<IGeometry> geometry = InstantiateAs<IGeometry>(db, item);
    const PMRect bounds = geometry ? geometry->GetBBox(toPasteboard) : PMRect();
    if (IsContentClass(db->GetClass(item))) {
        // Content straight on a layer is its own frame.
        DrawContent(db, item, port, toPasteboard, bounds);
        return DrawAdornments(db, item, port, view, toPasteboard);
    }
    const std::vector<ItemPath> paths = TransformPaths(OwnPaths(db, item), toPasteboard);
    if (db->GetClass(item) != kGroupItemBoss) {
        InterfacePtr<IGraphicStyleDescriptor> holder = InstantiateAs<IGraphicStyleDescriptor>(db, item);
        InterfacePtr<IGraphicAttributeUtils> attrs(UtilsBoss::QueryUtils<IGraphicAttributeUtils>());
        UID fill, stroke;
        const bool filled = holder && attrs && attrs->GetFillRenderingUID(fill, holder) == kSuccess;
        const bool stroked = holder && attrs && attrs->GetStrokeRenderingUID(stroke, holder) == kSuccess;
        if (InterfacePtr<ISwatchRendering> swatch = InstantiateAs<ISwatchRendering>(db, fill);
            filled && swatch) {
            // The None swatch paints nothing on an item; a path clips the swatch's rendering.
            PMReal red, green, blue;
            const double tint = TintOf(holder.get(), kFillTintAttrBoss);
            // A colour at a tint is that much of its strength over the paper; a gradient is
            // drawn as its stops are.
            if (!swatch->GetRGB(red, green, blue)) {
                // None: nothing to paint.
            } else if (tint < 1 && db->GetClass(fill) != kGradientSwatchBoss) {
                SetTinted(port, red, green, blue, tint);
                if (paths.empty()) {
                    port->rectfill(bounds);
                } else {
                    port->newpath();
                    if (AddPaths(port, paths, true)) port->fill();
                }
            } else {
                FillWith(port, swatch.get(), paths, bounds);
            }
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
            InstantiateAs<ISwatchRendering>(db, stroked ? stroke : kInvalidUID);
        if (!stroked || (line && line->GetRGB(red, green, blue) && weight > 0)) {
            SetTinted(port, red, green, blue, stroked ? TintOf(holder.get(), kStrokeTintAttrBoss) : 1);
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
        if (InterfacePtr<IFrameContentDrawer> content = InstantiateAs<IFrameContentDrawer>(db, child)) {
            port->gsave();
            content->DrawContent(port, toPasteboard);
            port->grestore();
            continue;
        }
        InterfacePtr<ITransform> transform = InstantiateAs<ITransform>(db, child);
        PMMatrix m = transform ? transform->GetInnerToParentMatrix() : PMMatrix();
        m.Concat(toPasteboard);
        if (IsContentClass(db->GetClass(child))) {
            // A frame's picture shows inside the frame only.
            port->gsave();
            port->newpath();
            if (!AddPaths(port, paths, true)) port->rectpath(bounds);
            port->clip();
            DrawContent(db, child, port, m, bounds);
            port->grestore();
            DrawAdornments(db, child, port, view, m);
            continue;
        }
        DrawItem(db, child, port, view, m, r, g, b);
    }
    DrawAdornments(db, item, port, view, toPasteboard);
}

PMMatrix InnerToPasteboard(IDataBase* db, UID item) {
    InterfacePtr<ITransform> transform = InstantiateAs<ITransform>(db, item);
    return transform ? transform->GetInnerToPasteboardMatrix() : PMMatrix();
}

// The view's colour for what has no attributes of its own on document layer `layer`.
void ColourOfLayer(IDataBase* db, UID layer, double& r, double& g, double& b) {
    int32 userIndex = 0;
    for (const UID uid : Layers(db)) {
        InterfacePtr<IDocumentLayer> l = InstantiateAs<IDocumentLayer>(db, uid);
        if (l && l->IsUserLayer()) ++userIndex;
        if (uid == layer) break;
    }
    LayerColour(userIndex, r, g, b);
}

UID SpreadOf(IDataBase* db, UID page) {
    InterfacePtr<IHierarchy> h = InstantiateAs<IHierarchy>(db, page);
    return h ? h->GetSpreadUID() : kInvalidUID;
}

// A guide's colour: its colour index in the layers' list of colours (6, Cyan, by default); an
// index outside the list takes the colour of the guide's layer.
void GuideColour(int32 index, int32 userIndex, double& r, double& g, double& b) {
    if (index >= 0 && index < 8) return LayerColour(index + 1, r, g, b);
    LayerColour(userIndex, r, g, b);
}

bool GuidesInBack(IDataBase* db) {
    InterfacePtr<IDocument> document = InstantiateAs<IDocument>(db, db->GetRootUID());
    InterfacePtr<IGuidePrefs> prefs =
        InstantiateAs<IGuidePrefs>(db, document ? document->GetDocWorkSpace().GetUID() : kInvalidUID);
    return prefs && prefs->GetGuidesInBack();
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

PMRect SpreadViewArea(IDataBase* db, UID page) {
    // The pasteboard, grown to hold every item of the spread however far out it lies.
    const UID spread = SpreadOf(db, page);
    PMRect area = PasteboardBounds(db, spread);
    for (const UID layer : Layers(db)) {
        InterfacePtr<IDocumentLayer> l = InstantiateAs<IDocumentLayer>(db, layer);
        if (!l || !l->IsUserLayer()) continue;
        for (const UID item : Children(db, SpreadLayerOf(db, spread, layer, false))) {
            InterfacePtr<IGeometry> geometry = InstantiateAs<IGeometry>(db, item);
            if (!geometry) continue;
            const PMRect r = geometry->GetBBox(InnerToPasteboard(db, item));
            area = PMRect(std::min(area.Left(), r.Left()), std::min(area.Top(), r.Top()),
                          std::max(area.Right(), r.Right()), std::max(area.Bottom(), r.Bottom()));
        }
    }
    return area;
}

void DrawSpread(IDataBase* db, UID page, IGraphicsPort* port, IPMUnknown* view) {
    const UID spread = SpreadOf(db, page);
    if (!port || spread == kInvalidUID) return;
    port->gsave();
    // The grey reaches as far as the picture: the pasteboard grown to an item beyond it.
    port->setgray(0.85);
    port->rectfill(SpreadViewArea(db, page));
    for (const UID p : PagesOf(db, spread)) {
        const PMRect r = PasteboardBounds(db, p);
        port->setgray(1);
        port->rectfill(r);
        port->setgray(0);
        port->setlinewidth(1);
        port->rectstroke(r);
        InterfacePtr<IMargins> margins = InstantiateAs<IMargins>(db, p);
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
    // Each visible layer's ruler guides, drawn behind every layer's items or over them.
    struct Guide {
        GuideValues values;
        double r, g, b;
    };
    std::vector<Guide> guides;
    int32 userIndex = 0;
    for (const UID layer : Layers(db)) {
        InterfacePtr<IDocumentLayer> l = InstantiateAs<IDocumentLayer>(db, layer);
        if (!l || !l->IsUserLayer()) continue;
        ++userIndex;
        if (!l->IsVisible()) continue;
        for (const UID guide : Children(db, SpreadLayerOf(db, spread, layer, true))) {
            InterfacePtr<IGuideData> data = InstantiateAs<IGuideData>(db, guide);
            if (!data) continue;
            Guide made{data->Get(), 0, 0, 0};
            GuideColour(made.values.colour, userIndex, made.r, made.g, made.b);
            guides.push_back(made);
        }
    }
    const PMRect pasteboard = PasteboardBounds(db, spread);
    const std::vector<UID> pages = PagesOf(db, spread);
    const PMMatrix spreadToPasteboard = InnerToPasteboard(db, spread);
    const auto drawGuides = [&] {
        port->setlinewidth(0.5);
        for (const Guide& guide : guides) {
            const PMPoint at =
                spreadToPasteboard.Transform(PMPoint(guide.values.position, guide.values.position));
            port->setrgbcolor(guide.r, guide.g, guide.b);
            // A page guide spans its page; any other the pasteboard.
            const size_t fit = static_cast<size_t>(guide.values.fitToPage);
            const PMRect across = guide.values.fitToPage >= 0 && fit < pages.size()
                                      ? PasteboardBounds(db, pages[fit])
                                      : pasteboard;
            port->newpath();
            if (guide.values.horizontal) {
                port->moveto(across.Left(), at.Y());
                port->lineto(across.Right(), at.Y());
            } else {
                port->moveto(at.X(), across.Top());
                port->lineto(at.X(), across.Bottom());
            }
            port->stroke();
        }
    };
    const bool inBack = GuidesInBack(db);
    if (inBack) drawGuides();
    userIndex = 0;
    for (const UID layer : Layers(db)) {
        InterfacePtr<IDocumentLayer> l = InstantiateAs<IDocumentLayer>(db, layer);
        if (!l || !l->IsUserLayer()) continue;
        ++userIndex;
        if (!l->IsVisible()) continue;
        double r = 0, g = 0, b = 0;
        LayerColour(userIndex, r, g, b);
        for (const UID item : Children(db, SpreadLayerOf(db, spread, layer, false)))
            DrawItem(db, item, port, view, InnerToPasteboard(db, item), r, g, b);
    }
    if (!inBack) drawGuides();
    port->grestore();
}

void DrawItemAt(IDataBase* db, UID item, const PMMatrix& toPasteboard, UID colourOf, IGraphicsPort* port) {
    InterfacePtr<IHierarchy> holder = InstantiateAs<IHierarchy>(db, colourOf);
    InterfacePtr<ISpreadLayer> spreadLayer =
        InstantiateAs<ISpreadLayer>(db, holder ? holder->GetLayerUID() : kInvalidUID);
    double r = 0, g = 0, b = 0;
    ColourOfLayer(db, spreadLayer ? spreadLayer->GetDocLayerUID() : kInvalidUID, r, g, b);
    if (!port) return;
    port->gsave();
    DrawItem(db, item, port, nullptr, toPasteboard, r, g, b);
    port->grestore();
}

}  // namespace pagehost::layout
