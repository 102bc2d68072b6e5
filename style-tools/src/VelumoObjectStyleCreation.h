#pragma once
// The steps of the object-style creation that its tests reach on their own.
#include "IPMUnknown.h"
#include "UIDRef.h"

namespace velumo {

/// Whether two page items look the same to an object style: the same applied style, equal
/// graphic attributes (classes that are never compared left out, but counted), equal anchored
/// settings, text-frame options and insets (text frames only), wrap and contour.
bool ItemsHaveEqualObjectSettings(const UIDRef& a, const UIDRef& b);

/// Whether `item`'s look departs from its applied object style (true without one; false for an
/// item that takes no style or a style without attribute list).
bool DiffersFromObjectStyle(const UIDRef& item);

/// The first object style of `workspace` based on `item`'s applied style whose settings hold the
/// item's look; kInvalidUID when none.
UID FindMatchingObjectStyle(IPMUnknown* workspace, const UIDRef& item);

/// The first child of `item` in the page-item hierarchy, the null reference when it has none.
UIDRef GetFirstChild(const UIDRef& item);

}  // namespace velumo
