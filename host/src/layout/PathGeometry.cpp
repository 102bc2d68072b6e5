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

void XferPath(IPMStream* s, ItemPath& path) {
    s->XferBool(path.closed);
    swatch::XferList(s, path.points, [](IPMStream* stream, PathPoint& point) {
        XferPoint(stream, point.anchor);
        XferPoint(stream, point.left);
        XferPoint(stream, point.right);
    });
}

class PathGeometry : public CPMUnknown<IPathGeometry> {
public:
    explicit PathGeometry(IPMUnknown* boss) : CPMUnknown<IPathGeometry>(boss) {}
    bool16 HasPath() const override { return paths_.empty() ? kFalse : kTrue; }
    std::vector<ItemPath> GetPaths() const override {
        if (!paths_.empty()) return paths_;
        InterfacePtr<IGeometry> geometry(this, UseDefaultIID());
        return RectanglePaths(geometry ? geometry->GetPathBoundingBox() : PMRect());
    }
    void SetPaths(const std::vector<ItemPath>& paths) override {
        if (paths == paths_) return;
        PreDirty();
        paths_ = paths;
    }
    void ReadWrite(IPMStream* s, ImplementationID) { swatch::XferList(s, paths_, XferPath); }

private:
    std::vector<ItemPath> paths_;
};
CREATE_PERSIST_PMINTERFACE(PathGeometry, kPathGeometryImpl);

}  // namespace

std::vector<ItemPath> RectanglePaths(const PMRect& r) {
    ItemPath path;
    for (const PMPoint& p :
         {r.LeftTop(), PMPoint(r.Left(), r.Bottom()), r.RightBottom(), PMPoint(r.Right(), r.Top())})
        path.points.push_back(PathPoint::Corner(p));
    return {path};
}

bool IsRectanglePath(const std::vector<ItemPath>& paths, const PMRect& r) {
    if (paths.size() != 1 || !paths[0].closed || paths[0].points.size() != 4) return false;
    const std::vector<PathPoint>& points = paths[0].points;
    auto isCorner = [&r](const PMPoint& p) {
        return (p.X() == r.Left() || p.X() == r.Right()) && (p.Y() == r.Top() || p.Y() == r.Bottom());
    };
    for (size_t i = 0; i < 4; ++i) {
        const PMPoint& a = points[i].anchor;
        const PMPoint& b = points[(i + 1) % 4].anchor;
        // Each side runs along one edge: the next corner shares exactly one coordinate.
        if (!points[i].IsCorner() || !isCorner(a) || (a.X() == b.X()) == (a.Y() == b.Y())) return false;
    }
    return true;
}

bool AnchorBounds(const std::vector<ItemPath>& paths, PMRect& bounds) {
    bool any = false;
    double l = 0, t = 0, r = 0, b = 0;
    for (const ItemPath& path : paths) {
        for (const PathPoint& p : path.points) {
            const double x = p.anchor.X().GetValue(), y = p.anchor.Y().GetValue();
            l = any ? std::min(l, x) : x;
            t = any ? std::min(t, y) : y;
            r = any ? std::max(r, x) : x;
            b = any ? std::max(b, y) : y;
            any = true;
        }
    }
    if (any) bounds = PMRect(l, t, r, b);
    return any;
}

std::vector<ItemPath> TransformPaths(const std::vector<ItemPath>& paths, const PMMatrix& m) {
    std::vector<ItemPath> moved = paths;
    for (ItemPath& path : moved) {
        for (PathPoint& p : path.points)
            p = PathPoint{m.Transform(p.anchor), m.Transform(p.left), m.Transform(p.right)};
    }
    return moved;
}

std::vector<ItemPath> OwnPaths(IDataBase* db, UID item) {
    InterfacePtr<IPathGeometry> geometry = QueryObject<IPathGeometry>(db, item);
    return geometry && geometry->HasPath() ? geometry->GetPaths() : std::vector<ItemPath>();
}

bool SetOwnPaths(IDataBase* db, UID item, const std::vector<ItemPath>& paths) {
    InterfacePtr<IPathGeometry> geometry = QueryObject<IPathGeometry>(db, item);
    if (!geometry) return false;
    geometry->SetPaths(paths);
    return true;
}

}  // namespace pagehost::layout
