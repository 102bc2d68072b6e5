#pragma once
// Making the host's streams over files and over a caller's memory. Every maker answers a new
// stream with one reference (the caller adopts it: InterfacePtr<IPMStream> s(StreamUtil::...)),
// or null when the stream cannot be made.
#include <cstddef>

#include "types/IDFile.h"
#include "stream/IPMStream.h"
#include "types/PMTypes.h"

namespace StreamUtil {

/// Mode bits of the file makers.
enum : uint32 {
    kOpenIn = 1,     // reading
    kOpenOut = 2,    // writing; the file is created when missing
    kOpenTrunc = 8,  // with kOpenOut: the file starts empty
};

/// Four-character file type and creator: "????" (anything). This platform keeps no type and
/// creator with a file, so the values are accepted and not stored.
constexpr uint32 kAnyFileType = 0x3F3F3F3F;

/// Reads `file`. Null when the mode lacks kOpenIn or the file cannot be opened.
IPMStream* CreateFileStreamRead(const IDFile& file, uint32 mode = kOpenIn, uint32 fileType = kAnyFileType,
                                uint32 creator = kAnyFileType);
/// Writes `file`, creating it when missing (its folder must exist). Without kOpenTrunc the
/// writing starts at the first byte and overwrites in place. Null when the mode lacks kOpenOut
/// or the file cannot be opened for writing.
IPMStream* CreateFileStreamWrite(const IDFile& file, uint32 mode = kOpenOut, uint32 fileType = kAnyFileType,
                                 uint32 creator = kAnyFileType);
/// As CreateFileStreamWrite, with writing and truncating (kOpenOut | kOpenTrunc) as the usual
/// mode. The file is opened at once, so a failure shows as a null stream here rather than as a
/// failed first write.
IPMStream* CreateFileStreamWriteLazy(const IDFile& file, uint32 mode = kOpenOut | kOpenTrunc,
                                     uint32 fileType = kAnyFileType, uint32 creator = kAnyFileType);

/// Reads `length` bytes at `buffer`, which the caller keeps alive and unchanged while the
/// stream lives. Null when `buffer` is null and `length` is not zero.
IPMStream* CreatePointerStreamRead(const char* buffer, size_t length);
/// Writes into the `capacity` bytes at `buffer`. A write that does not fit in what is left
/// fails as a whole and sets the stream's failure state: nothing past the capacity is ever
/// touched. Null when `buffer` is null and `capacity` is not zero.
IPMStream* CreatePointerStreamWrite(char* buffer, size_t capacity);

}  // namespace StreamUtil
