// The spacing controls' part of the shared benchmarks (bench/OwnerParts.h): their before-save scan,
// which the layout benchmark times over its generated document.
#include "ISession.h"
#include "OwnerParts.h"
#include "RanvikSaveRoutines.h"

// The scan's routine is compiled here outside its plug-in: the session it reaches is the one the
// benchmark's host runs, as a plug-in that keeps none of its own is given.
ISession* PlugInSession() { return GetExecutionContextSession(); }

namespace bench {

bool BeforeSaveScan(IDataBase* db) { return RanvikSaveRoutines::BeforeSaveScan(db); }

}  // namespace bench
