#pragma once
// The values one text attribute takes over a story, stretch by stretch, for walks over a whole
// story that ask one attribute everywhere (a story's fonts): no attribute object is made, and
// runs of layers already met cost a step each.
#include <functional>

#include "database/IDataBase.h"
#include "text/TextAttrValue.h"
#include "text/TextIDs.h"

namespace pagehost::text {

/// Calls `visit(start, end, value)` for each stretch [start, end) of `story`'s text over which
/// attribute `cls` keeps one value, front to back, as IComposeScanner::QueryAttributeAt measures
/// them; `value` is null over a stretch the attribute has no value on. `visit` answers false to
/// stop. False when `story` is no story.
bool ForEachValueStretch(
    IDataBase* db, UID story, ClassID cls,
    const std::function<bool(TextIndex start, TextIndex end, const TextAttrValue* value)>& visit);

}  // namespace pagehost::text
