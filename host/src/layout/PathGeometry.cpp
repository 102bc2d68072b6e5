// Splines' paths (0x7CA7) and the helpers that make, compare and move them.
#include <algorithm>
#include <cmath>

#include "layout/IGeometry.h"
#include "object/CPMUnknown.h"
#include "layout/ItemPaths.h"
#include "LayoutImpls.h"
#include "layout/Layout.h"
#include "object/FactoryEntry.h"
#include "object/InterfacePtr.h"
#include "stream/IPMStream.h"
#include "swatch/XferList.h"
#include "LayoutImpls.h"

namespace pagehost::layout {
namespace {

void XferPoint(IPMStream* s, PMPoint& p) {
    PMReal x = p.X(), y = p.Y();
    XferCoordinate(s, x);
    XferCoordinate(s, y);
    p = PMPoint(x, y);
}

// The closed flag is transferred first, then each point's anchor, left and right handles in that
// order, so reading must follow exactly the order that writing used.
void XferPath(IPMStream* s, ItemPath& path) {
    s->XferBool(path.closed);
    swatch::XferList(s, path.points, [](IPMStream* stream, PathPoint& point) {
        XferPoint(stream, point.anchor);
        XferPoint(stream, point.left);
        XferPoint(stream, point.right);
    });
}

// An empty paths_ means the item has no path of its own: HasPath reports false and GetPaths falls
// back to the item's bounding box.
class PathGeometry : public CPMUnknown<IPathGeometry> {
public:
    explicit PathGeometry(IPMUnknown* boss) : CPMUnknown<IPathGeometry>(boss) {}
    bool16 HasPath() const override { return paths_.empty() ? kFalse : kTrue; }
    std::vector<ItemPath> GetPaths() const override {
        // With no own paths, the result is one rectangle from the path bounding box, or from a
        // default PMRect when the item lacks IGeometry.
        if (!paths_.empty()) return paths_;
        InterfacePtr<IGeometry> geometry(this, UseDefaultIID());
        return RectanglePaths(geometry ? geometry->GetPathBoundingBox() : PMRect());
    }
    void SetPaths(const std::vector<ItemPath>& paths) override {
        // Equal paths return before PreDirty, so setting the same paths again marks nothing
        // changed.
        if (paths == paths_) return;
        PreDirty();
        paths_ = paths;
    }
    // Only paths_ is persisted, so an item saved with no own path reads back with HasPath still
    // false.
    void ReadWrite(IPMStream* s, ImplementationID) { swatch::XferList(s, paths_, XferPath); }

private:
    std::vector<ItemPath> paths_;
};
CREATE_PERSIST_PMINTERFACE(PathGeometry, kPathGeometryImpl);

}  // namespace

// Corners run left-top, left-bottom, right-bottom, right-top; for example, left 0, top 0, right
// 10, bottom 20 gives (0,0), (0,20), (10,20), (10,0), each as a corner point.
std::vector<ItemPath> RectanglePaths(const PMRect& r) {
    ItemPath path;
    for (const PMPoint& p :
         {r.LeftTop(), PMPoint(r.Left(), r.Bottom()), r.RightBottom(), PMPoint(r.Right(), r.Top())})
        path.points.push_back(PathPoint::Corner(p));
    return {path};
}

bool IsRectanglePath(const std::vector<ItemPath>& paths, const PMRect& r) {
    // Only one closed path of exactly four points can qualify; any corner may come first and
    // either direction is accepted.
    if (paths.size() != 1 || !paths[0].closed || paths[0].points.size() != 4) return false;
    const std::vector<PathPoint>& points = paths[0].points;
    auto isCorner = [&r](const PMPoint& p) {
        return (p.X() == r.Left() || p.X() == r.Right()) && (p.Y() == r.Top() || p.Y() == r.Bottom());
    };
    // The index (i + 1) % 4 wraps the last point back to the first, so all four sides are checked.
    for (size_t i = 0; i < 4; ++i) {
        const PMPoint& a = points[i].anchor;
        const PMPoint& b = points[(i + 1) % 4].anchor;
        // Each side runs along one edge: the next corner shares exactly one coordinate.
        if (!points[i].IsCorner() || !isCorner(a) || (a.X() == b.X()) == (a.Y() == b.Y())) return false;
    }
    return true;
}

namespace {

// The parameters in (0, 1) where the cubic from `a` through `b` and `c` to `d` turns along one
// axis: the roots of its derivative.
void TurningPoints(double a, double b, double c, double d, std::vector<double>& ts) {
    // The derivative, over 3: qa t^2 + qb t + qc.
    const double qa = -a + 3 * b - 3 * c + d;
    const double qb = 2 * (a - 2 * b + c);
    const double qc = b - a;
    auto keep = [&ts](double t) {
        if (t > 0 && t < 1) ts.push_back(t);
    };
    // A near-zero qa leaves a linear derivative with one root; if qb is also near zero, the
    // derivative is constant and the segment never turns.
    if (std::abs(qa) < 1e-12) {
        if (std::abs(qb) > 1e-12) keep(-qc / qb);
        return;
    }
    const double disc = qb * qb - 4 * qa * qc;
    // A negative discriminant means the derivative never reaches zero, so the cubic is monotone
    // along this axis.
    if (disc < 0) return;
    const double root = std::sqrt(disc);
    // Roots outside (0, 1) are dropped by keep, and the endpoints need no check because the
    // anchors are already added.
    keep((-qb + root) / (2 * qa));
    keep((-qb - root) / (2 * qa));
}

// The Bernstein form gives a at t = 0 and d at t = 1; at t = 0.5 it gives (a + 3b + 3c + d) / 8.
double CubicAt(double a, double b, double c, double d, double t) {
    const double u = 1 - t;
    return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}

}  // namespace

// When no path has any point, this returns false and leaves bounds as it was.
bool DrawnBounds(const std::vector<ItemPath>& paths, PMRect& bounds) {
    bool any = false;
    double l = 0, t = 0, r = 0, b = 0;
    auto add = [&](double x, double y) {
        // The first point added sets all four edges, because any is still false at that moment.
        l = any ? std::min(l, x) : x;
        t = any ? std::min(t, y) : y;
        r = any ? std::max(r, x) : x;
        b = any ? std::max(b, y) : y;
        any = true;
    };
    std::vector<double> ts;
    for (const ItemPath& path : paths) {
        const std::vector<PathPoint>& points = path.points;
        for (const PathPoint& p : points) add(p.anchor.X().GetValue(), p.anchor.Y().GetValue());
        // A curved segment may reach past its anchors: add the points where it turns.
        const size_t segments = path.closed ? points.size() : (points.empty() ? 0 : points.size() - 1);
        for (size_t i = 0; i < segments; ++i) {
            const PathPoint& from = points[i];
            const PathPoint& to = points[(i + 1) % points.size()];
            // With both handles on their anchors, the segment is straight and its extremes are its
            // anchors.
            if (from.right == from.anchor && to.left == to.anchor) continue;
            const double x[4] = {from.anchor.X().GetValue(), from.right.X().GetValue(),
                                 to.left.X().GetValue(), to.anchor.X().GetValue()};
            const double y[4] = {from.anchor.Y().GetValue(), from.right.Y().GetValue(),
                                 to.left.Y().GetValue(), to.anchor.Y().GetValue()};
            ts.clear();
            // For example, x values 0, 10, 10, 0 give qa = 0, qb = -20 and qc = 10, so t = 0.5 and
            // CubicAt = 7.5, which widens the right edge past both anchors.
            TurningPoints(x[0], x[1], x[2], x[3], ts);
            TurningPoints(y[0], y[1], y[2], y[3], ts);
            // Turning points found on either axis are evaluated on both axes; every one of them
            // lies on the curve, so none can overstate the bounds.
            for (const double at : ts)
                add(CubicAt(x[0], x[1], x[2], x[3], at), CubicAt(y[0], y[1], y[2], y[3], at));
        }
    }
    if (any) bounds = PMRect(l, t, r, b);
    return any;
}

std::vector<ItemPath> TransformPaths(const std::vector<ItemPath>& paths, const PMMatrix& m) {
    // Each path is copied whole, so its closed flag carries over; only the anchors and handles are
    // mapped through the matrix.
    std::vector<ItemPath> moved = paths;
    for (ItemPath& path : moved) {
        for (PathPoint& p : path.points)
            p = PathPoint{m.Transform(p.anchor), m.Transform(p.left), m.Transform(p.right)};
    }
    return moved;
}

// Unlike GetPaths, this gives an empty list, not the bounding rectangle, when the item has no own
// path or no IPathGeometry.
std::vector<ItemPath> OwnPaths(IDataBase* db, UID item) {
    InterfacePtr<IPathGeometry> geometry = InstantiateAs<IPathGeometry>(db, item);
    return geometry && geometry->HasPath() ? geometry->GetPaths() : std::vector<ItemPath>();
}

// Returns false only when the item lacks IPathGeometry; otherwise it returns true, even when the
// paths were equal and nothing changed.
bool SetOwnPaths(IDataBase* db, UID item, const std::vector<ItemPath>& paths) {
    InterfacePtr<IPathGeometry> geometry = InstantiateAs<IPathGeometry>(db, item);
    if (!geometry) return false;
    geometry->SetPaths(paths);
    return true;
}

}  // namespace pagehost::layout
