#pragma once
// The path of a spline (0x7CA7): one or more paths of points, each open or closed, in the item's
// inner coordinates. A spline nobody gave a path is the rectangle of its bounds (IGeometry).
#include <vector>

#include "object/IPMUnknown.h"
#include "layout/LayoutIDs.h"
#include "types/PMPoint.h"
#include "types/PMRect.h"

/// One point of a path: its anchor, and the direction points of the curve that enters it (left)
/// and leaves it (right). A corner point has both direction points on its anchor; a segment
/// between two points is straight when the first's right and the second's left direction points
/// lie on their anchors, otherwise a cubic Bézier curve through them.
struct PathPoint {
    PMPoint anchor, left, right;
    /// A corner point at `at`.
    static PathPoint Corner(const PMPoint& at) { return PathPoint{at, at, at}; }
    bool IsCorner() const { return left == anchor && right == anchor; }
    bool operator==(const PathPoint& o) const {
        return anchor == o.anchor && left == o.left && right == o.right;
    }
};

/// One path of a spline; a compound path has several.
struct ItemPath {
    std::vector<PathPoint> points;
    /// A closed path runs from its last point back to its first.
    bool16 closed = kTrue;
    bool operator==(const ItemPath& o) const { return points == o.points && closed == o.closed; }
};

class IPathGeometry : public IPMUnknown {
public:
    enum { kDefaultIID = 0x7CA7 };
    /// Whether the item was given a path of its own; false: it is the rectangle of its bounds.
    virtual bool16 HasPath() const = 0;
    /// The item's paths; an item without a path of its own answers the rectangle of its bounds
    /// (one closed path from its top-left corner down, right and up).
    virtual std::vector<ItemPath> GetPaths() const = 0;
    /// Gives the item its paths (inner coordinates); none makes it the rectangle of its bounds
    /// again. The bounds are the caller's: they stay as they are.
    virtual void SetPaths(const std::vector<ItemPath>& paths) = 0;
};
