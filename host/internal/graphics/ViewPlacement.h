#pragma once
// Where a view lies in its window. A graphics context for a view draws in the view's own
// coordinates, but the views (and their parents) belong to the user interface above graphics:
// the user interface tells each run how to place one.
#include "types/IDs.h"
#include "types/PMRect.h"

class IControlView;

namespace pagehost {
class RunParts;
}

namespace pagehost::graphics {

/// A view's bounding box in window coordinates and its widget ID.
struct ViewPlace {
    PMRect box;
    WidgetID widget = kInvalidWidgetID;
};
/// Answers the place of a view that is not null.
using ViewPlacer = ViewPlace (*)(IControlView* view);

/// Adds this area's part of a run's state to `parts`: the open graphics contexts and the run's
/// view placer.
void AddGraphicsPart(RunParts& parts);
/// Adds the run's keyboard to `parts`: the modifier keys held (none when the run starts).
void AddKeyboardPart(RunParts& parts);
/// Sets how the run of `parts` places views. Without one, a view lies at the window's origin
/// and has no widget ID.
void SetViewPlacer(RunParts& parts, ViewPlacer placer);

}  // namespace pagehost::graphics
