#pragma once
// Reading a list stored as an int32 count followed by that many records, as the suite's
// persistent lists store themselves. A damaged count must neither allocate nor loop on trust: it
// runs into the end of the data, where the reading stops.
#include <utility>

#include "IPMStream.h"

/// Reads the count, then for each record a fresh `Record` through `read(stream, record)`, handing
/// each record read whole to `keep(record)`. A negative count, or data that ends (or is corrupt)
/// before the count is reached, marks the stream failed and stops; the records kept before the
/// fault stay kept.
template <class Record, class Read, class Keep>
void ReadCountedRecords(IPMStream* stream, Read read, Keep keep) {
    int32 count = 0;
    stream->XferInt32(count);
    if (stream->GetStreamState() != kStreamStateGood || count < 0) {
        stream->SetStreamState(kStreamStateFailure);
        return;
    }
    for (int32 n = 0; n < count; ++n) {
        Record record;
        read(stream, record);
        if (stream->GetStreamState() != kStreamStateGood) {
            stream->SetStreamState(kStreamStateFailure);
            return;
        }
        keep(std::move(record));
    }
}
