// The spacing controls' part of the shared benchmarks (bench/OwnerParts.h): their before-save scan,
// which the layout benchmark times over its generated document.
#include "OwnerParts.h"
#include "RanvikSaveRoutines.h"

namespace bench {

bool BeforeSaveScan(IDataBase* db) { return RanvikSaveRoutines::BeforeSaveScan(db); }

}  // namespace bench
