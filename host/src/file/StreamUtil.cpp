/*
 * Opens host streams over files and memory buffers; the file-type and creator arguments are
 * ignored.
 */
#include "file/StreamUtil.h"

#include "stream/StreamFactory.h"

namespace StreamUtil {

IPMStream* CreateFileStreamRead(const IDFile& file, uint32 mode, uint32 /*fileType*/, uint32 /*creator*/) {
    // Without kOpenIn in the mode, or with an empty file, no stream is made and null is returned.
    if (!(mode & kOpenIn) || file.IsEmpty()) return nullptr;
    return pagehost::stream::NewFileReadStream(file.GetPath());
}

IPMStream* CreateFileStreamWrite(const IDFile& file, uint32 mode, uint32 /*fileType*/, uint32 /*creator*/) {
    if (!(mode & kOpenOut) || file.IsEmpty()) return nullptr;
    // The existing file is truncated only when kOpenTrunc is in the mode.
    return pagehost::stream::NewFileWriteStream(file.GetPath(), (mode & kOpenTrunc) != 0);
}

// Opens at once, the same as CreateFileStreamWrite.
IPMStream* CreateFileStreamWriteLazy(const IDFile& file, uint32 mode, uint32 fileType, uint32 creator) {
    return CreateFileStreamWrite(file, mode, fileType, creator);
}

IPMStream* CreatePointerStreamRead(const char* buffer, size_t length) {
    return pagehost::stream::NewPointerReadStream(buffer, length);
}

IPMStream* CreatePointerStreamWrite(char* buffer, size_t capacity) {
    return pagehost::stream::NewPointerWriteStream(buffer, capacity);
}

}  // namespace StreamUtil
