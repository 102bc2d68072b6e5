#pragma once
// What the object-style commands tell the manager of the styles they change.
#include "types/IDs.h"

class IObjectStyleGroupManager;

namespace pagehost::style {

/// `style` of `manager` was made, renamed or is about to go in the open step: its name index
/// follows the change, and undo and redo of the step, without reading every style again.
void NoteObjectStyle(IObjectStyleGroupManager* manager, UID style);

}  // namespace pagehost::style
