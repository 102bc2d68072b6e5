#pragma once
// Paths of splines on pagehost's side (docs/document-model.md, "Paths"): what the package
// reader, the fixture format, the view and the resize command share.
#include <vector>

#include "database/IDataBase.h"
#include "layout/IPathGeometry.h"
#include "types/PMMatrix.h"
#include "types/PMRect.h"

namespace pagehost::layout {

/// The rectangle `r` as a path: one closed path of corners from the top-left corner down, right
/// and up, as the package format writes a rectangle.
std::vector<ItemPath> RectanglePaths(const PMRect& r);
/// Whether `paths` is one closed path of four corner points going round the corners of `r`, from
/// any corner in either direction.
bool IsRectanglePath(const std::vector<ItemPath>& paths, const PMRect& r);
/// The box of `paths` as drawn: their anchors and the points where their curves turn (not
/// their direction points); false when they have no point.
bool DrawnBounds(const std::vector<ItemPath>& paths, PMRect& bounds);
/// Every point of `paths` (anchors and direction points) through `m`.
std::vector<ItemPath> TransformPaths(const std::vector<ItemPath>& paths, const PMMatrix& m);
/// Item `item`'s own paths; empty when it has none (it is the rectangle of its bounds).
std::vector<ItemPath> OwnPaths(IDataBase* db, UID item);
/// Gives `item` paths of its own (inner coordinates); false when it takes none (it is no spline).
bool SetOwnPaths(IDataBase* db, UID item, const std::vector<ItemPath>& paths);

}  // namespace pagehost::layout
