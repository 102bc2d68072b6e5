#pragma once
// A name index per document and class for the document's named objects (layers and
// styles), so that finding an object by name does not walk the database. The objects' name
// implementations report every name they take (set, read from a file, restored by undo or redo);
// a lookup checks its answer against the object's current name, so renamed and deleted objects
// never answer for a name they no longer bear.
#include "database/IDataBase.h"
#include "types/PMString.h"

namespace pagehost::document {

/// Records that `object` (an object of a document's database) now bears `name`. Does nothing
/// for an object in no database.
void NoteName(const IPMUnknown* object, const PMString& name);
/// The object of class `cls` in `db` that bears `name`; the lowest UID when several do.
/// kInvalidUID for none.
UID FindNamed(IDataBase* db, ClassID cls, const PMString& name);

}  // namespace pagehost::document
