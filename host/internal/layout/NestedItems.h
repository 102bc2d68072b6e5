#pragma once
// Which children of page items are page items of their own: the rule the page-item walk lists
// by and the layout selection takes items by (docs/document-model.md, docs/selection.md).
#include "database/IDataBase.h"

namespace pagehost::layout {

/// Whether `child` of a `parentClass` item is a page item of its own: every member of a group; a
/// group or frame pasted into a frame. An image or placed graphic inside a frame, and a text
/// frame's columns, are not: they are reached through their frame.
bool IsNestedPageItem(IDataBase* db, ClassID parentClass, UID child);

}  // namespace pagehost::layout
