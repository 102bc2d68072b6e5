#pragma once
// The host's byte stream, used for persistence, files and downloads. A stream is either
// reading or writing; each Xfer call reads into its argument or writes it, as the stream goes,
// so one ReadWrite routine serves both directions.
//
// Byte layout (docs/streams.md): every number is little-endian; a bool16 takes two bytes, IDs
// four, reals are 8-byte IEEE doubles.
//
// Failure rules: a read past the end sets kStreamStateEOF; a write that cannot be done (a
// pointer stream's capacity reached, a file error) or data found corrupt sets
// kStreamStateFailure. Once the state is not good, every further transfer does nothing: reads
// answer zero, writes are dropped. Streams never read or write outside their memory.
#include <type_traits>

#include "types/IDs.h"
#include "object/IPMUnknown.h"
#include "types/PMReal.h"
#include "types/PMTypes.h"

enum StreamState : int32 {
    kStreamStateGood = 0,
    kStreamStateEOF = 1,      // a read reached past the end of the data
    kStreamStateFailure = 2,  // a write failed, the data was corrupt, or the stream is closed
};

enum SeekFrom : int32 { kSeekFromStart = 0, kSeekFromCurrent = 1, kSeekFromEnd = 2 };

class IPMStream : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1C0 };

    virtual bool16 IsReading() const = 0;
    virtual bool16 IsWriting() const = 0;

    virtual StreamState GetStreamState() const = 0;
    /// Lets a reader report data it found corrupt (kStreamStateFailure). kStreamStateGood
    /// clears an EOF state; a failure stays until the stream is gone.
    virtual void SetStreamState(StreamState state) = 0;

    /// Transfers up to `count` bytes. Reading: answers the bytes actually read; the rest of
    /// `buffer` is zero-filled and the state becomes EOF when fewer than `count` were left.
    /// Writing: answers `count`, or 0 when the bytes could not be written (nothing of them is
    /// written then). A null buffer or negative count transfers nothing.
    virtual int32 XferByte(uint8* buffer, int32 count) = 0;

    /// 16-bit on the stream: 0 or 1 when writing; any non-zero value reads as true.
    virtual void XferBool(bool16& value) = 0;
    virtual void XferBool(bool& value) = 0;
    virtual void XferInt16(int16& value) = 0;
    virtual void XferInt32(int32& value) = 0;
    virtual void XferInt32(uint32& value) = 0;
    virtual void XferInt64(int64& value) = 0;
    virtual void XferReal(double& value) = 0;
    virtual void XferReal(PMReal& value) = 0;
    /// `count` UTF-16 units, two little-endian bytes each. A short read zero-fills the block.
    virtual void XferUTF16(UTF16TextChar* units, int32 count) = 0;

    /// Any typed host ID, as 32 bits.
    template <typename Tag>
    void XferID(pagehost::TypedID<Tag>& id) {
        uint32 raw = id.Get();
        XferInt32(raw);
        id = pagehost::TypedID<Tag>(raw);
    }

    /// Moves the position. Answers false, and leaves the position as it was, when the target
    /// lies before the start or past the end of the data (a pointer write stream's end is its
    /// capacity). A successful seek clears an EOF state, not a failure.
    virtual bool16 Seek(int64 offset, SeekFrom from) = 0;
    /// The position in bytes from the start; -1 on a closed file stream.
    virtual int64 Tell() const = 0;
    /// Pushes buffered bytes to their destination; a failure sets kStreamStateFailure.
    virtual void Flush() = 0;
    /// Flushes and releases the stream's resource (a file stream closes its file). Later
    /// transfers fail. Closing twice does nothing more.
    virtual void Close() = 0;
};
