/*
 * Compares, streams and describes the swatch UID held by a tree node. Compare casts the other node
 * to SorlinNodeID without checking it. The UID is written as a signed 32-bit value and cast back
 * to unsigned on read.
 */
#include "SorlinNodeID.h"

#include "IPMStream.h"

int32 SorlinNodeID::Compare(const NodeIDClass* other) const {
    const uint32 mine = uid_.Get(), theirs = static_cast<const SorlinNodeID*>(other)->uid_.Get();
    return mine == theirs ? 0 : mine > theirs ? 1 : -1;
}

void SorlinNodeID::Read(IPMStream* stream) {
    int32 value = 0;
    stream->XferInt32(value);
    uid_ = UID(static_cast<uint32>(value));
}

void SorlinNodeID::Write(IPMStream* stream) const {
    int32 value = static_cast<int32>(uid_.Get());
    stream->XferInt32(value);
}

PMString SorlinNodeID::GetDescription() const {
    PMString text;
    text.AppendNumber(static_cast<uint32>(uid_.Get()));
    // The description is a bare number, so it is marked untranslatable.
    text.SetTranslatable(kFalse);
    return text;
}
