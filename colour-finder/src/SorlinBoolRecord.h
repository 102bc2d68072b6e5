#pragma once
// The options records of this plug-in are rows of 16-bit booleans, streamed in their order.
#include <array>

#include "IPMStream.h"

namespace SorlinBoolRecord {

/// Writes or reads `fields` in order. A record that ends early (an older or damaged one) keeps
/// the values of the fields it did not reach, instead of the zeros a short read gives.
template <std::size_t N>
void ReadWrite(IPMStream* stream, std::array<bool16, N>& fields) {
    if (!stream) return;
    for (bool16& field : fields) {
        bool16 value = field;
        stream->XferBool(value);
        if (stream->IsReading() && stream->GetStreamState() != kStreamStateGood) return;
        field = value;
    }
}

}  // namespace SorlinBoolRecord
