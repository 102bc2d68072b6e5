/*
 * Keeps the ten report options in one array. Set marks the object dirty and then replaces all ten
 * at once. ReadWrite streams that same array both ways through the shared boolean record.
 */
#include "SorlinCreateReportData.h"

#include "SorlinBoolRecord.h"

void SorlinCreateReportData::Set(bool16 indexLayer, bool16 separateDocument, bool16 text,
                                 bool16 objectsAndPaths, bool16 tables, bool16 listAll, bool16 listPages,
                                 bool16 listObjectStyles, bool16 listTextStyles, bool16 listTableStyles) {
    PreDirty();
    values_ = {indexLayer, separateDocument, text,           objectsAndPaths, tables, listAll,
               listPages,  listObjectStyles, listTextStyles, listTableStyles};
}

void SorlinCreateReportData::ReadWrite(IPMStream* stream, ImplementationID) {
    SorlinBoolRecord::ReadWrite(stream, values_);
}
