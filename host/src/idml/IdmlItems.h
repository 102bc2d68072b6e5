#pragma once
// Page items of a package: what the spreads, the master spreads and the stories' anchored items
// share. Geometry is mapped onto the host's coordinates as docs/idml.md describes.
#include <string>
#include <vector>

#include "idml/IdmlContext.h"
#include "types/PMMatrix.h"
#include "types/PMRect.h"

namespace pagehost::idml {

/// The element's `ItemTransform` (the identity when it has none, or when it is not six finite
/// numbers: counted in the open's report).
PMMatrix IdmlItemTransform(IdmlContext& context, const IdmlNode& node);
/// The element's `GeometricBounds` ("top left bottom right") as a rectangle; false when it has
/// none.
bool IdmlGeometricBounds(const IdmlNode& node, PMRect& bounds);

/// Whether `node` is a page item: an element with a `Self` and an `ItemTransform`, what the
/// items' settings (wrap, export options) never have.
bool IsIdmlPageItem(const IdmlNode& node);

/// Reads the page item `node` with what it holds onto `parent` (a spread layer, group or frame;
/// kInvalidUID: nowhere, for an item anchored in a story). `after` follows the item's own
/// transform: what maps its parent's coordinates in the package onto the host's. Text frames
/// are made graphic frames of kind 4 and listed in `context.textFrames`. An item kind the host
/// does not know is counted in the report and left out. Answers the item made, or kInvalidUID.
UID ReadIdmlPageItem(IdmlContext& context, const IdmlNode& node, UID parent, const PMMatrix& after);

}  // namespace pagehost::idml
