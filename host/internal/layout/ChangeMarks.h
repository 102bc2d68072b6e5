#pragma once
// Which objects of a document changed what the layout is made of (their hierarchy, geometry,
// transform, frame inset or text-frame options), noted as they change: set, or read back by
// undo, redo or a file. The caches that would otherwise read every page, item or frame again
// after any change of the document (a story's frame shapes, the pages' bounds of a spread, the
// spreads' layout) read only what was noted since they were filled.
#include <functional>

#include "database/IDataBase.h"

namespace pagehost::layout {

/// Notes that `object` (any interface of an object of a document) changed. Does nothing for an
/// object in no database, or in a database that keeps no marks.
void NoteLayoutChange(const IPMUnknown* object);

/// Calls `changed` with the UID of each object noted in `db` since its change stamp
/// (db::ChangeStamp) was `stamp`: some more than once, some noted just before. False, without a
/// call, when the marks cannot tell (`db` keeps none, or they no longer reach back that far):
/// then anything may have changed.
bool ForEachChangeSince(IDataBase* db, uint64 stamp, const std::function<void(UID)>& changed);

}  // namespace pagehost::layout
