#pragma once
// Makers of the host's streams. Every maker answers a new stream with one reference that the
// caller adopts (InterfacePtr<IPMStream> s(NewMemoryWriteStream());), or null when it cannot.
#include <cstddef>
#include <string>
#include <vector>

#include "stream/IPMStream.h"

namespace pagehost::stream {

/// Reads a copy of `bytes`.
IPMStream* NewMemoryReadStream(std::vector<uint8> bytes);
/// Writes into a buffer that grows as needed; MemoryStreamBytes() gives it. `reserve` bytes are
/// set aside up front (a writer that knows roughly how much it will write grows no further).
IPMStream* NewMemoryWriteStream(size_t reserve = 0);
/// The bytes held by a memory stream (the written ones for a write stream), or null when
/// `stream` is not a memory stream.
const std::vector<uint8>* MemoryStreamBytes(const IPMStream* stream);

/// Reads `length` bytes at `data`, which the caller keeps alive and unchanged while the stream
/// lives. Null when `data` is null and `length` is not zero.
IPMStream* NewPointerReadStream(const void* data, size_t length);
/// Writes into `capacity` bytes at `data` (kept alive by the caller). A transfer that does not
/// fit in what is left fails as a whole: nothing past the capacity is ever touched. Null when
/// `data` is null and `capacity` is not zero.
IPMStream* NewPointerWriteStream(void* data, size_t capacity);

/// Reads the regular file at `path` (UTF-8); null when it cannot be opened or is no regular
/// file.
IPMStream* NewFileReadStream(const std::string& path);
/// Writes the file at `path`, creating it when missing. With `truncate` the file starts empty;
/// without, writing starts at its first byte and overwrites in place, leaving any longer tail.
/// Null when the file cannot be opened for writing.
IPMStream* NewFileWriteStream(const std::string& path, bool truncate);

}  // namespace pagehost::stream
