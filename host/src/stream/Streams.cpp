/*
 * Implements IPMStream once in a shared base and lets small subclasses supply only raw byte
 * movement for owned memory, caller-owned buffers and regular files, which callers reach only
 * through the factory functions. Typed values are encoded little-endian through the base's Xfer,
 * which either moves a value whole or, on a read, zeroes it and sets EOF. The state starts Good
 * and moves to EOF or Failure; once Failure is set, neither SetStreamState nor Fail leaves it.
 * Each stream starts with one reference, the caller's, and deletes itself on the last Release.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "stream/MemoryStreams.h"
#include "stream/StreamFactory.h"
#include "types/PMRect.h"

namespace pagehost::stream {
namespace {

// Everything but the raw byte movement is shared: reference count, state rules and the
// little-endian encoding of the typed transfers.
class StreamBase : public IPMStream {
public:
    explicit StreamBase(bool reading) : reading_(reading) {}

    // Answers only to IPMStream's default IID, and each successful query adds a reference the
    // caller must release.
    IPMUnknown* QueryInterface(PMIID iid) const override {
        if (iid != PMIID(IPMStream::kDefaultIID)) return nullptr;
        AddRef();
        return const_cast<StreamBase*>(this);
    }
    void AddRef() const override { ++refs_; }
    // refs_ starts at 1 for the creator, so a stream that is never queried is deleted on its first
    // Release.
    void Release() const override {
        if (--refs_ == 0) delete this;
    }

    bool16 IsReading() const override { return reading_ ? kTrue : kFalse; }
    bool16 IsWriting() const override { return reading_ ? kFalse : kTrue; }
    StreamState GetStreamState() const override { return state_; }
    // Failure is sticky, but any other state may be overwritten, so a caller can set EOF back to
    // Good.
    void SetStreamState(StreamState state) override {
        if (state_ == kStreamStateFailure) return;
        state_ = state;
    }

    // On a short read, the bytes that arrived stay, the rest is zeroed and the state becomes EOF:
    // asking for 10 with 4 left returns 4, with buffer[4..9] zeroed. A write is all or nothing and
    // returns count or 0; a stream that is closed or not Good moves no bytes.
    int32 XferByte(uint8* buffer, int32 count) override {
        if (buffer == nullptr || count <= 0) return 0;
        const auto n = static_cast<size_t>(count);
        if (reading_) {
            size_t got = 0;
            if (Usable()) got = ReadSome(buffer, n);
            if (got < n) {
                std::memset(buffer + got, 0, n - got);
                Fail(kStreamStateEOF);
            }
            return static_cast<int32>(got);
        }
        return Write(buffer, n) ? count : 0;
    }

    // Two bytes go on the stream, 1 or 0 and then 0. A read treats a nonzero byte in either place
    // as true, and a failed read leaves the value as it was.
    void XferBool(bool16& value) override {
        uint8 b[2] = {static_cast<uint8>(value != 0 ? 1 : 0), 0};
        if (Xfer(b, 2) && reading_) value = (b[0] | b[1]) != 0 ? kTrue : kFalse;
    }
    void XferBool(bool& value) override {
        bool16 v = value ? kTrue : kFalse;
        XferBool(v);
        value = v != 0;
    }
    void XferInt16(int16& value) override {
        // Goes through the unsigned type so the shifts in XferLE are well defined; -2 goes out as
        // FE FF and casts back to -2.
        uint16 v = static_cast<uint16>(value);
        XferLE(v);
        value = static_cast<int16>(v);
    }
    void XferInt32(int32& value) override {
        uint32 v = static_cast<uint32>(value);
        XferLE(v);
        value = static_cast<int32>(v);
    }
    void XferInt32(uint32& value) override { XferLE(value); }
    void XferInt64(int64& value) override {
        uint64 v = static_cast<uint64>(value);
        XferLE(v);
        value = static_cast<int64>(v);
    }
    // Moves the double's bit pattern as a 64-bit little-endian integer; only reads are
    // range-checked.
    void XferReal(double& value) override {
        uint64 v;
        std::memcpy(&v, &value, sizeof v);
        XferLE(v);
        std::memcpy(&value, &v, sizeof v);
        // No number the host keeps is infinite, not a number or past twice the coordinate limit
        // (an item's own coordinates run from its corner): read, such a value is damaged data.
        if (reading_ && !IsCoordinate(value / 2)) state_ = kStreamStateFailure;
    }
    void XferReal(PMReal& value) override {
        double v = value.GetValue();
        XferReal(v);
        value = v;
    }
    // Transfers the units in chunks of 4096: 10000 units move as 4096, 4096 and 1808. If the third
    // chunk fails on a read, units 8192 to 9999 are zeroed and the first 8192 stay.
    void XferUTF16(UTF16TextChar* units, int32 count) override {
        if (units == nullptr || count <= 0) return;
        constexpr size_t kChunk = 4096;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
        // The units are kept little-endian, as stored: they move as they are, in the same
        // chunks (a read that runs out keeps the chunks read whole before it).
        static_assert(sizeof(UTF16TextChar) == 2, "two bytes a unit");
        for (size_t done = 0, total = static_cast<size_t>(count); done < total;) {
            const size_t n = total - done < kChunk ? total - done : kChunk;
            if (!Xfer(reinterpret_cast<uint8*>(units + done), n * 2)) {
                if (reading_) std::fill(units + done, units + total, UTF16TextChar(0));
                return;
            }
            done += n;
        }
#else
        // Each unit is split into a low byte and then a high byte through this buffer, so the
        // stored form matches the little-endian path.
        uint8 bytes[kChunk * 2];
        for (size_t done = 0, total = static_cast<size_t>(count); done < total;) {
            const size_t n = total - done < kChunk ? total - done : kChunk;
            if (!reading_) {
                for (size_t i = 0; i < n; ++i) {
                    bytes[2 * i] = static_cast<uint8>(units[done + i] & 0xFF);
                    bytes[2 * i + 1] = static_cast<uint8>(units[done + i] >> 8);
                }
            }
            if (!Xfer(bytes, n * 2)) {
                if (reading_) std::fill(units + done, units + total, UTF16TextChar(0));
                return;
            }
            if (reading_) {
                for (size_t i = 0; i < n; ++i) {
                    units[done + i] = static_cast<UTF16TextChar>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
                }
            }
            done += n;
        }
#endif
    }

    // The target must lie between 0 and End inclusive, so no seek goes past the current end. A
    // closed stream, an unknown origin or a failed MoveTo answers false and leaves the state
    // alone.
    bool16 Seek(int64 offset, SeekFrom from) override {
        if (closed_) return kFalse;
        int64 base = 0;
        if (from == kSeekFromCurrent)
            base = Tell();
        else if (from == kSeekFromEnd)
            base = End();
        else if (from != kSeekFromStart)
            return kFalse;
        const int64 target = base + offset;
        if (target < 0 || target > End() || !MoveTo(target)) return kFalse;
        // A successful seek clears EOF so reading can resume; Failure stays.
        if (state_ == kStreamStateEOF) state_ = kStreamStateGood;
        return kTrue;
    }
    void Flush() override {
        if (!closed_ && !FlushRaw()) Fail(kStreamStateFailure);
    }
    // closed_ is set even when closing fails, so a second Close does nothing and any later
    // transfer marks the stream failed through Usable.
    void Close() override {
        if (closed_) return;
        Flush();
        if (!CloseRaw()) Fail(kStreamStateFailure);
        closed_ = true;
    }

protected:
    ~StreamBase() override = default;

    // Reads up to n bytes at the position; answers how many were read.
    virtual size_t ReadSome(uint8* buffer, size_t n) = 0;
    // Writes all n bytes at the position, or none of them.
    virtual bool WriteAll(const uint8* buffer, size_t n) = 0;
    // One past the last valid position for Seek.
    virtual int64 End() const = 0;
    virtual bool MoveTo(int64 position) = 0;
    virtual bool FlushRaw() { return true; }
    virtual bool CloseRaw() { return true; }

    // Records s unless the stream has already failed, so Failure outranks EOF.
    void Fail(StreamState s) {
        if (state_ != kStreamStateFailure) state_ = s;
    }

private:
    // A transfer on a closed stream is a caller's fault that must not pass unnoticed.
    bool Usable() {
        if (closed_) Fail(kStreamStateFailure);
        return state_ == kStreamStateGood;
    }
    bool Write(const uint8* buffer, size_t n) {
        if (!Usable()) return false;
        if (!WriteAll(buffer, n)) {
            Fail(kStreamStateFailure);
            return false;
        }
        return true;
    }
    // A whole typed value: read all of it or leave zeros (and the EOF state); write all or fail.
    bool Xfer(uint8* bytes, size_t n) {
        if (!reading_) return Write(bytes, n);
        // A partial read counts as a failure too: the bytes that did arrive are zeroed along with
        // the rest, so a typed value is never half read.
        if (Usable() && ReadSome(bytes, n) == n) return true;
        std::memset(bytes, 0, n);
        Fail(kStreamStateEOF);
        return false;
    }
    template <typename U>
    void XferLE(U& value) {
        uint8 b[sizeof(U)];
        for (size_t i = 0; i < sizeof(U); ++i) b[i] = static_cast<uint8>(value >> (8 * i));
        if (!Xfer(b, sizeof(U))) {
            if (reading_) value = 0;
            return;
        }
        if (!reading_) return;
        U v = 0;
        for (size_t i = 0; i < sizeof(U); ++i) v = static_cast<U>(v | (static_cast<U>(b[i]) << (8 * i)));
        value = v;
    }

    mutable int32 refs_ = 1;
    bool reading_;
    bool closed_ = false;
    StreamState state_ = kStreamStateGood;
};

// Reads from bytes it does not own.
class SpanReadStream : public StreamBase {
public:
    // Does not own data: the bytes must outlive the stream.
    SpanReadStream(const uint8* data, size_t size) : StreamBase(true), data_(data), size_(size) {}
    int64 Tell() const override { return static_cast<int64>(pos_); }

protected:
    // Clamps to the bytes left. pos_ never passes size_, since MoveTo is reached only through
    // Seek, which bounds the target by End.
    size_t ReadSome(uint8* buffer, size_t n) override {
        const size_t left = size_ - pos_;
        const size_t take = n < left ? n : left;
        if (take > 0) std::memcpy(buffer, data_ + pos_, take);
        pos_ += take;
        return take;
    }
    bool WriteAll(const uint8*, size_t) override { return false; }
    int64 End() const override { return static_cast<int64>(size_); }
    bool MoveTo(int64 position) override {
        pos_ = static_cast<size_t>(position);
        return true;
    }
    // Needed because the base is built before MemoryReadStream's own vector exists; size_ was
    // taken from bytes before it was moved.
    void Reset(const uint8* data) { data_ = data; }

private:
    const uint8* data_;
    size_t size_;
    size_t pos_ = 0;
};

class MemoryReadStream : public SpanReadStream {
public:
    explicit MemoryReadStream(std::vector<uint8> bytes)
        : SpanReadStream(nullptr, bytes.size()), bytes_(std::move(bytes)) {
        Reset(bytes_.data());
    }
    const std::vector<uint8>& Bytes() const { return bytes_; }

private:
    std::vector<uint8> bytes_;
};

class MemoryWriteStream : public StreamBase {
public:
    explicit MemoryWriteStream(size_t reserve) : StreamBase(false) { bytes_.reserve(reserve); }
    // Reuses the given vector's storage but discards its contents, so writing starts from an empty
    // buffer.
    explicit MemoryWriteStream(std::vector<uint8>&& storage) : StreamBase(false), bytes_(std::move(storage)) {
        bytes_.clear();
    }
    // Hands the written bytes to the caller and puts the position back at zero.
    std::vector<uint8> Take() {
        pos_ = 0;
        return std::move(bytes_);
    }
    int64 Tell() const override { return static_cast<int64>(pos_); }
    const std::vector<uint8>& Bytes() const { return bytes_; }

protected:
    size_t ReadSome(uint8*, size_t) override { return 0; }
    // Overwrites what lies inside the current bytes and appends the rest. With 10 bytes, position
    // 8 and n of 5, two bytes are copied over positions 8 and 9, three are appended, and both size
    // and position become 13.
    bool WriteAll(const uint8* buffer, size_t n) override {
        if (n == 0) return true;
        // A seek past the end leaves zeros up to the position; what runs past the end is
        // appended rather than zero-filled first and then copied (a save writes it all so).
        if (pos_ > bytes_.size()) bytes_.resize(pos_);
        const size_t inside = std::min(n, bytes_.size() - pos_);
        if (inside > 0) std::memcpy(bytes_.data() + pos_, buffer, inside);
        bytes_.insert(bytes_.end(), buffer + inside, buffer + n);
        pos_ += n;
        return true;
    }
    int64 End() const override { return static_cast<int64>(bytes_.size()); }
    bool MoveTo(int64 position) override {
        pos_ = static_cast<size_t>(position);
        return true;
    }

private:
    std::vector<uint8> bytes_;
    size_t pos_ = 0;
};

// Writes into a fixed caller-owned buffer that never grows.
class PointerWriteStream : public StreamBase {
public:
    PointerWriteStream(uint8* data, size_t capacity) : StreamBase(false), data_(data), capacity_(capacity) {}
    int64 Tell() const override { return static_cast<int64>(pos_); }

protected:
    size_t ReadSome(uint8*, size_t) override { return 0; }
    bool WriteAll(const uint8* buffer, size_t n) override {
        if (n == 0) return true;
        // A write that does not fit is refused whole: with capacity 16, position 14 and n of 4,
        // nothing is written and the base marks Failure.
        if (n > capacity_ - pos_) return false;
        std::memcpy(data_ + pos_, buffer, n);
        pos_ += n;
        return true;
    }
    // End is the capacity, so Seek may move anywhere in the buffer, including past bytes never
    // written.
    int64 End() const override { return static_cast<int64>(capacity_); }
    bool MoveTo(int64 position) override {
        pos_ = static_cast<size_t>(position);
        return true;
    }

private:
    uint8* data_;
    size_t capacity_;
    size_t pos_ = 0;
};

class FileStream : public StreamBase {
public:
    FileStream(std::FILE* file, bool reading) : StreamBase(reading), file_(file) {}
    ~FileStream() override {
        if (file_) std::fclose(file_);
    }
    int64 Tell() const override { return file_ ? static_cast<int64>(ftello(file_)) : -1; }

protected:
    // A short read at end of file returns fewer bytes and the base records EOF; a read error sets
    // Failure first, which Fail then keeps over EOF.
    size_t ReadSome(uint8* buffer, size_t n) override {
        if (!file_) return 0;
        const size_t got = std::fread(buffer, 1, n, file_);
        if (got < n && std::ferror(file_)) Fail(kStreamStateFailure);
        return got;
    }
    bool WriteAll(const uint8* buffer, size_t n) override {
        if (!file_) return false;
        const off_t at = ftello(file_);
        if (std::fwrite(buffer, 1, n, file_) == n) return true;
        // Take back a partial write so the file does not end in half a value.
        std::clearerr(file_);
        // The file is cut back and the position restored only when the start position is known and
        // the buffer flushes; otherwise the partial bytes stay.
        if (at >= 0 && fflush(file_) == 0) {
            if (ftruncate(fileno(file_), at) == 0) fseeko(file_, at, SEEK_SET);
        }
        return false;
    }
    int64 End() const override {
        if (!file_) return -1;
        struct stat st {};
        // A writing stream flushes first so fstat sees the buffered bytes. Any error answers -1,
        // which makes every Seek fail.
        if (IsWriting() && std::fflush(file_) != 0) return -1;
        if (fstat(fileno(file_), &st) != 0) return -1;
        return static_cast<int64>(st.st_size);
    }
    bool MoveTo(int64 position) override {
        return file_ && fseeko(file_, static_cast<off_t>(position), SEEK_SET) == 0;
    }
    bool FlushRaw() override { return !file_ || IsReading() || std::fflush(file_) == 0; }
    // Clears file_ so the destructor does not close the file a second time.
    bool CloseRaw() override {
        if (!file_) return true;
        const bool ok = std::fclose(file_) == 0;
        file_ = nullptr;
        return ok;
    }

private:
    std::FILE* file_;
};

}  // namespace

// Each factory hands back a new stream holding the one reference the caller must release.
IPMStream* NewMemoryReadStream(std::vector<uint8> bytes) { return new MemoryReadStream(std::move(bytes)); }

IPMStream* NewMemoryWriteStream(size_t reserve) { return new MemoryWriteStream(reserve); }

IPMStream* NewMemoryWriteStream(std::vector<uint8>&& storage) {
    return new MemoryWriteStream(std::move(storage));
}

// Only a memory write stream yields bytes; any other stream, or null, yields an empty vector.
std::vector<uint8> TakeMemoryStreamBytes(IPMStream* stream) {
    auto* w = dynamic_cast<MemoryWriteStream*>(stream);
    return w ? w->Take() : std::vector<uint8>();
}

// The pointer stays valid only while the stream lives. A stream from NewPointerReadStream is not a
// MemoryReadStream, so it yields null.
const std::vector<uint8>* MemoryStreamBytes(const IPMStream* stream) {
    if (const auto* w = dynamic_cast<const MemoryWriteStream*>(stream)) return &w->Bytes();
    if (const auto* r = dynamic_cast<const MemoryReadStream*>(stream)) return &r->Bytes();
    return nullptr;
}

// Null data is accepted only with zero length, which gives a stream that reads nothing.
IPMStream* NewPointerReadStream(const void* data, size_t length) {
    if (data == nullptr && length != 0) return nullptr;
    return new SpanReadStream(static_cast<const uint8*>(data), length);
}

IPMStream* NewPointerWriteStream(void* data, size_t capacity) {
    if (data == nullptr && capacity != 0) return nullptr;
    return new PointerWriteStream(static_cast<uint8*>(data), capacity);
}

namespace {

// Opens `path` without waiting (a FIFO would wait for its other end) and keeps it only when it
// is a regular file, which then reads and writes as usual; -1 otherwise.
int OpenRegularFile(const std::string& path, int flags) {
    // O_NONBLOCK keeps the open from waiting, and O_CLOEXEC keeps the descriptor out of exec'd
    // programs. The 0666 mode applies only when O_CREAT creates the file, less the umask.
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    struct stat st {};
    // F_SETFL replaces the changeable status flags, which drops O_NONBLOCK once the file is known
    // to be regular and keeps O_APPEND only if it was asked for.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::fcntl(fd, F_SETFL, flags & O_APPEND) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

IPMStream* NewFileReadStream(const std::string& path) {
    const int fd = OpenRegularFile(path, O_RDONLY);
    if (fd < 0) return nullptr;
    // Until fdopen succeeds, the descriptor is still owned here and must be closed; after that,
    // the FILE owns it.
    std::FILE* file = fdopen(fd, "rb");
    if (file == nullptr) {
        ::close(fd);
        return nullptr;
    }
    return new FileStream(file, true);
}

IPMStream* NewFileWriteStream(const std::string& path, bool truncate) {
    // Truncated only once it is known to be a regular file.
    const int fd = OpenRegularFile(path, O_WRONLY | O_CREAT);
    if (fd < 0) return nullptr;
    if (truncate && ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return nullptr;
    }
    std::FILE* file = fdopen(fd, "wb");
    if (file == nullptr) {
        ::close(fd);
        return nullptr;
    }
    return new FileStream(file, false);
}

}  // namespace pagehost::stream
