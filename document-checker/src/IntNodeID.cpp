/*
 * Compares, streams and describes an options-tree node by its one int32; Read and Write each
 * transfer exactly one integer, so they stay symmetric.
 */
#include "IntNodeID.h"

#include <string>

#include "IPMStream.h"

int32 IntNodeID::Compare(const NodeIDClass* other) const {
    // Assumes `other` is an IntNodeID.
    const int32 theirs = static_cast<const IntNodeID*>(other)->value_;
    return value_ < theirs ? -1 : value_ > theirs ? 1 : 0;
}

void IntNodeID::Read(IPMStream* stream) { stream->XferInt32(value_); }

void IntNodeID::Write(IPMStream* stream) const {
    int32 value = value_;
    stream->XferInt32(value);
}

PMString IntNodeID::GetDescription() const {
    return PMString(std::to_string(value_).c_str(), PMString::kNoTranslate);
}
