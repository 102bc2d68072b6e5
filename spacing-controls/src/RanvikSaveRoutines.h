#pragma once
// What the spacing controls' document responder does before and after a save, compiled into the
// fractions plug-in from here as well: nothing of it crosses between the two at run time.
#include "IDs.h"

class IDataBase;
class IDocument;

namespace RanvikSaveRoutines {

/// Marks for saving every persistent interface of `db`'s objects that asks to be marked, in one
/// transaction: whole passes over the database until one marks nothing, each object at most once
/// per pass (its interfaces walked from the last its class binds), each (object, interface) at
/// most once per scan. Answers false without the session's plug-in registry, without `db`, or
/// when the transaction cannot begin or end.
bool BeforeSaveScan(IDataBase* db);

/// Records `plugin` in `document`'s list of plug-ins whose data it holds, inside a transaction of
/// its database; nothing when the document keeps no such list.
void RegisterWithDocument(IDocument* document, PluginID plugin);

/// The responders' branch for a save signal: the scan of `document`'s database and, when it
/// answers true, the registration of `plugin`. With `afterWrite` (the signals sent once the file
/// is written and the document marked unmodified), a database not modified before is marked
/// unmodified again, so that the scan does not leave a saved document modified.
void RespondToSave(IDocument* document, PluginID plugin, bool afterWrite);

}  // namespace RanvikSaveRoutines
