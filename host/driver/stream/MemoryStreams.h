#pragma once
// Memory write streams over storage the caller keeps between uses: writing into memory that was
// written before costs no fresh pages, which matters for a buffer of megabytes filled again and
// again (a document saved several times).
#include <vector>

#include "stream/IPMStream.h"

namespace pagehost::stream {

/// As NewMemoryWriteStream, writing into `storage` (emptied first; its capacity is kept).
IPMStream* NewMemoryWriteStream(std::vector<uint8>&& storage);
/// Takes the bytes of a memory write stream made by either form, leaving the stream empty;
/// empty for another stream.
std::vector<uint8> TakeMemoryStreamBytes(IPMStream* stream);

}  // namespace pagehost::stream
