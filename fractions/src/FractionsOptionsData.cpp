/*
 * Moves the session's options to or from a stream in one fixed order, three flags then nine reals,
 * so one function serves both reading and writing.
 */
#include "FractionsOptionsData.h"

#include "IPMStream.h"

void FractionsOptionsData::ReadWrite(IPMStream* stream, ImplementationID) {
    if (!stream) return;
    for (bool16* flag : {&useOpenType_, &useSuperSubscript_, &usePrecomposed_}) stream->XferBool(*flag);
    for (PMReal* value : {&numeratorHorizontalScale_, &numeratorVerticalScale_, &numeratorBaselineShift_,
                          &numeratorTracking_, &slashTracking_, &denominatorHorizontalScale_,
                          &denominatorVerticalScale_, &denominatorBaselineShift_, &denominatorTracking_})
        stream->XferReal(*value);
}
