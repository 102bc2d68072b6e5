/*
 * Tests the memory, pointer and file streams made by the stream factory functions, all driven
 * through IPMStream's Xfer calls. One ReadWrite routine writes or reads depending on the stream's
 * direction. Every kind must produce the spelled-out low-byte-first layout in kSampleBytes and
 * read it back. Reads past the end zero what is left and report EOF, while a failed string read
 * changes nothing. Pointer write streams stop at their capacity and stay failed afterward. File
 * streams refuse missing paths, folders and special files, and they close when their last
 * reference goes.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "IDs.h"
#include "InterfacePtr.h"
#include "PMString.h"
#include "StreamFactory.h"

namespace {

using namespace pagehost::stream;
using Bytes = std::vector<uint8_t>;

// One record holding every transfer kind; its ReadWrite is the same code in both directions,
// as a persistent implementation's is.
struct Record {
    bool16 flag16 = kFalse;
    // A plain bool goes through the same XferBool as bool16 and also takes two bytes.
    bool flag = false;
    int16 i16 = 0;
    int32 i32 = 0;
    uint32 u32 = 0;
    int64 i64 = 0;
    double real = 0.0;
    PMReal pmReal;
    ClassID cls;
    UID uid;
    uint8 block[5] = {};
    UTF16TextChar units[3] = {};
    PMString text;

    // The order of these calls fixes the order of the bytes. Writing and reading share this one
    // routine, so the two cannot drift apart. Reordering it changes kSampleBytes.
    void ReadWrite(IPMStream* s) {
        s->XferBool(flag16);
        s->XferBool(flag);
        s->XferInt16(i16);
        s->XferInt32(i32);
        // The unsigned field goes through XferInt32, giving the same four bytes as a signed value,
        // low byte first. For example, 0xF2F00A01 becomes 01 0A F0 F2.
        s->XferInt32(u32);
        s->XferInt64(i64);
        s->XferReal(real);
        s->XferReal(pmReal);
        s->XferID(cls);
        s->XferID(uid);
        s->XferByte(block, 5);
        s->XferUTF16(units, 3);
        // The string transfers itself: a 4-byte unit count, then its UTF-16 units.
        text.ReadWrite(s);
    }
};

// Values chosen so that sign bits, high bytes and a surrogate pair show in the bytes. The text's
// last character is written as three UTF-8 bytes but stored as one UTF-16 unit, so the six ASCII
// characters plus it make the 7 units in the layout.
Record Sample() {
    Record r;
    r.flag16 = kTrue;
    r.flag = true;
    r.i16 = -2;
    r.i32 = -123456789;
    r.u32 = 0xF2F00A01u;
    // Subtracting 2^40 makes the value reach past the low four bytes, so a transfer that kept only
    // 32 bits would show in the comparison.
    r.i64 = -(int64(1) << 40) - 5;
    r.real = 0.2;
    r.pmReal = -72.125;
    r.cls = ClassID(0x11AD00);
    r.uid = UID(42);
    const uint8 block[5] = {1, 2, 3, 254, 255};
    std::memcpy(r.block, block, 5);
    r.units[0] = u'Z';
    r.units[1] = 0xD834;
    r.units[2] = 0xDD1E;
    r.text = PMString("Zeplo \xE2\x82\xAC");
    return r;
}

// The bytes of Sample(), spelled out: this is the documented layout.
const Bytes kSampleBytes = {
    0x01, 0x00,                                      // bool16 true
    0x01, 0x00,                                      // bool true, 16-bit too
    0xFE, 0xFF,                                      // int16 -2
    0xEB, 0x32, 0xA4, 0xF8,                          // int32 -123456789
    0x01, 0x0A, 0xF0, 0xF2,                          // uint32 0xF2F00A01
    0xFB, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF,  // int64 -(2^40) - 5
    0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xC9, 0x3F,  // double 0.2
    0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x52, 0xC0,  // PMReal -72.125
    0x00, 0xAD, 0x11, 0x00,                          // ClassID 0x11AD00
    0x2A, 0x00, 0x00, 0x00,                          // UID 42
    0x01, 0x02, 0x03, 0xFE, 0xFF,                    // byte block
    0x5A, 0x00, 0x34, 0xD8, 0x1E, 0xDD,              // UTF-16 block
    0x07, 0x00, 0x00, 0x00,                          // string: 7 units
    0x5A, 0x00, 0x65, 0x00, 0x70, 0x00, 0x6C, 0x00, 0x6F, 0x00, 0x20, 0x00, 0xAC, 0x20,
};

// Record has no operator==, so fields are compared one by one. PMReal is compared through
// GetValue, and the arrays with memcmp. Doubles are compared exactly because their eight bytes
// travel unchanged.
void ExpectSameRecord(const Record& a, const Record& b, const std::string& where) {
    EXPECT_EQ(a.flag16, b.flag16) << where;
    EXPECT_EQ(a.flag, b.flag) << where;
    EXPECT_EQ(a.i16, b.i16) << where;
    EXPECT_EQ(a.i32, b.i32) << where;
    EXPECT_EQ(a.u32, b.u32) << where;
    EXPECT_EQ(a.i64, b.i64) << where;
    EXPECT_EQ(a.real, b.real) << where;
    EXPECT_EQ(a.pmReal.GetValue(), b.pmReal.GetValue()) << where;
    EXPECT_EQ(a.cls, b.cls) << where;
    EXPECT_EQ(a.uid, b.uid) << where;
    EXPECT_EQ(0, std::memcmp(a.block, b.block, 5)) << where;
    EXPECT_EQ(0, std::memcmp(a.units, b.units, sizeof a.units)) << where;
    EXPECT_EQ(a.text, b.text) << where;
}

// The process ID in the name keeps parallel test processes from sharing files.
std::string TempPath(const char* name) {
    return ::testing::TempDir() + "pagehost_stream_" + std::to_string(::getpid()) + "_" + name;
}

// A missing file gives empty bytes, because the iterator over a failed ifstream starts at the end.
Bytes FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Truncation makes the given bytes the whole file, whatever was there before.
void WriteFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Each kind of stream: write the sample, hand back the bytes, and read a stream over bytes.
struct StreamKind {
    const char* name;
    std::function<Bytes(const Record&)> write;
    std::function<IPMStream*(const Bytes&)> openRead;
};

std::vector<StreamKind> Kinds() {
    // Each pointer openRead overwrites this buffer, so only the latest pointer read stream can be
    // used safely.
    static std::vector<uint8> pointerBuffer;  // the pointer read stream's bytes must outlive it
    return {
        {"memory",
         [](const Record& r) {
             InterfacePtr<IPMStream> s(NewMemoryWriteStream());
             Record copy = r;
             copy.ReadWrite(s);
             EXPECT_EQ(s->GetStreamState(), kStreamStateGood);
             // Copies the bytes out before the stream is released at the end of the lambda.
             return *MemoryStreamBytes(s);
         },
         [](const Bytes& b) { return NewMemoryReadStream(b); }},
        {"pointer",
         [](const Record& r) {
             // The buffer is larger than needed and filled with 0xEE. It is cut to Tell, so any
             // byte written beyond the data would show up as a mismatch.
             Bytes buffer(256, 0xEE);
             InterfacePtr<IPMStream> s(NewPointerWriteStream(buffer.data(), buffer.size()));
             Record copy = r;
             copy.ReadWrite(s);
             EXPECT_EQ(s->GetStreamState(), kStreamStateGood);
             buffer.resize(static_cast<size_t>(s->Tell()));
             return buffer;
         },
         [](const Bytes& b) {
             pointerBuffer = b;
             return NewPointerReadStream(pointerBuffer.data(), pointerBuffer.size());
         }},
        {"file",
         [](const Record& r) {
             // Every file write reuses this path. Opening with truncation drops bytes left by an
             // earlier run.
             const std::string path = TempPath("roundtrip");
             InterfacePtr<IPMStream> s(NewFileWriteStream(path, true));
             EXPECT_TRUE(s);
             if (!s) return Bytes();
             Record copy = r;
             copy.ReadWrite(s);
             // Closing before reading the file makes sure the written bytes are on disk, and lets
             // the test check that the close itself reports no failure.
             s->Close();
             EXPECT_EQ(s->GetStreamState(), kStreamStateGood);
             return FileBytes(path);
         },
         [](const Bytes& b) {
             const std::string path = TempPath("read");
             WriteFile(path, b);
             return NewFileReadStream(path);
         }},
    };
}

// Each kind writes exactly the documented bytes and reads them back into an equal record.
TEST(StreamTransfers, EveryKindWritesTheDocumentedBytesAndReadsThemBack) {
    for (const auto& kind : Kinds()) {
        EXPECT_EQ(kind.write(Sample()), kSampleBytes) << kind.name;

        InterfacePtr<IPMStream> in(kind.openRead(kSampleBytes));
        ASSERT_TRUE(in) << kind.name;
        EXPECT_TRUE(in->IsReading());
        EXPECT_FALSE(in->IsWriting());
        Record back;
        back.ReadWrite(in);
        EXPECT_EQ(in->GetStreamState(), kStreamStateGood) << kind.name;
        ExpectSameRecord(back, Sample(), kind.name);
        // After the read, Tell equals the full length, showing that the read consumed every byte
        // and no more.
        EXPECT_EQ(in->Tell(), static_cast<int64>(kSampleBytes.size())) << kind.name;
    }
}

TEST(StreamTransfers, TruncatedDataReadsZerosAndReportsEof) {
    // Cut the sample inside the int64 (offset 16): the rest of the record reads as zero.
    const Bytes cut(kSampleBytes.begin(), kSampleBytes.begin() + 16);
    // The bool16, bool, int16, int32 and uint32 take 2+2+2+4+4 = 14 bytes. The cut therefore
    // leaves 2 of the int64's 8 bytes, and every later value reads as zero.
    for (const auto& kind : Kinds()) {
        InterfacePtr<IPMStream> in(kind.openRead(cut));
        ASSERT_TRUE(in) << kind.name;
        Record back = Sample();  // pre-filled, so that zeros prove the fill
        back.ReadWrite(in);
        EXPECT_EQ(in->GetStreamState(), kStreamStateEOF) << kind.name;
        EXPECT_EQ(back.i32, Sample().i32) << kind.name;  // read before the cut
        EXPECT_EQ(back.i64, 0) << kind.name;
        EXPECT_EQ(back.real, 0.0) << kind.name;
        // A zero UID reads back as kInvalidUID.
        EXPECT_EQ(back.uid, kInvalidUID) << kind.name;
        EXPECT_EQ(back.block[0], 0) << kind.name;
        EXPECT_EQ(back.units[0], 0) << kind.name;
        EXPECT_EQ(back.text, Sample().text) << kind.name;  // a string read that fails changes nothing
    }
}

// A byte-block read past the end copies what is there, zeros the rest of the buffer and returns
// the count actually read. A null buffer or a negative length transfers nothing.
TEST(StreamTransfers, ByteBlocksReadWhatIsLeftAndZeroTheRest) {
    InterfacePtr<IPMStream> in(NewMemoryReadStream(Bytes{9, 8, 7}));
    uint8 buffer[6] = {1, 1, 1, 1, 1, 1};
    EXPECT_EQ(in->XferByte(buffer, 6), 3);
    EXPECT_EQ(Bytes(buffer, buffer + 6), (Bytes{9, 8, 7, 0, 0, 0}));
    EXPECT_EQ(in->GetStreamState(), kStreamStateEOF);
    EXPECT_EQ(in->XferByte(nullptr, 4), 0);
    EXPECT_EQ(in->XferByte(buffer, -1), 0);

    // A seek back inside the data clears the EOF state.
    ASSERT_TRUE(in->Seek(1, kSeekFromStart));
    EXPECT_EQ(in->GetStreamState(), kStreamStateGood);
    int16 v = 0;
    in->XferInt16(v);
    // From offset 1 the int16 takes bytes 8 and 7, low byte first: 8 + 7*256 = 0x0708.
    EXPECT_EQ(v, 0x0708);
    // A seek past the end, or to before the start (3 - 4 = -1), is refused and leaves the position
    // at 3.
    EXPECT_FALSE(in->Seek(1, kSeekFromEnd));
    EXPECT_FALSE(in->Seek(-4, kSeekFromCurrent));
    EXPECT_EQ(in->Tell(), 3);
}

// Text longer than one transfer chunk (4096 units): every unit low byte first, and a read cut in
// the second chunk keeps the first chunk whole and zeros from there on.
TEST(StreamTransfers, LongUnitRunsAreLowByteFirstAndACutReadKeepsTheWholeChunksBeforeIt) {
    // 9000 units span three chunks: 4096 + 4096 + 808. Stepping by 7919 varies the high bytes, so
    // the byte order is visible.
    std::vector<UTF16TextChar> units(9000);
    for (size_t i = 0; i < units.size(); ++i) units[i] = static_cast<UTF16TextChar>(i * 7919u + 0x00FF);
    InterfacePtr<IPMStream> out(NewMemoryWriteStream());
    out->XferUTF16(units.data(), static_cast<int32>(units.size()));
    ASSERT_EQ(out->GetStreamState(), kStreamStateGood);
    const Bytes written = *MemoryStreamBytes(out);
    ASSERT_EQ(written.size(), units.size() * 2);
    // The checked indices sit on both sides of the first chunk boundary and at the last unit.
    for (size_t i : {size_t(0), size_t(4095), size_t(4096), size_t(8999)}) {
        EXPECT_EQ(written[2 * i], units[i] & 0xFF) << i;
        EXPECT_EQ(written[2 * i + 1], units[i] >> 8) << i;
    }

    struct Case {
        size_t bytes;  // how much of the written text the reader finds
        size_t kept;   // units read back as written; the rest read as zero
        StreamState state;
    };
    // The cases are the full text; 10001 bytes, which ends inside the second chunk; exactly the
    // first chunk's 8192 bytes; and 3 bytes, less than one chunk. Only whole chunks that were read
    // completely are kept.
    for (const Case& c :
         {Case{written.size(), 9000, kStreamStateGood}, Case{2 * 5000 + 1, 4096, kStreamStateEOF},
          Case{2 * 4096, 4096, kStreamStateEOF}, Case{3, 0, kStreamStateEOF}}) {
        InterfacePtr<IPMStream> in(NewMemoryReadStream(Bytes(written.begin(), written.begin() + c.bytes)));
        // Prefilled with 0x2222, so the zeros found later must have been written by the reader.
        std::vector<UTF16TextChar> back(units.size(), UTF16TextChar(0x2222));
        in->XferUTF16(back.data(), static_cast<int32>(back.size()));
        EXPECT_EQ(in->GetStreamState(), c.state) << c.bytes;
        EXPECT_TRUE(std::equal(back.begin(), back.begin() + c.kept, units.begin())) << c.bytes;
        EXPECT_TRUE(std::all_of(back.begin() + c.kept, back.end(), [](UTF16TextChar u) { return u == 0; }))
            << c.bytes;
    }
}

// Each two-byte boolean reads as kTrue whenever it is non-zero. The zero pair resets c even though
// it started as kTrue.
TEST(StreamTransfers, BooleansReadAnyNonZeroAsTrue) {
    InterfacePtr<IPMStream> in(NewMemoryReadStream(Bytes{0x00, 0x01, 0x02, 0x00, 0x00, 0x00}));
    bool16 a = kFalse, b = kFalse, c = kTrue;
    in->XferBool(a);
    in->XferBool(b);
    in->XferBool(c);
    EXPECT_EQ(a, kTrue);  // 0x0100
    EXPECT_EQ(b, kTrue);  // 0x0002
    EXPECT_EQ(c, kFalse);
}

TEST(PointerStreams, WritingPastTheCapacityFailsAndNeverOverruns) {
    uint8 memory[10];
    std::memset(memory, 0xAA, sizeof memory);
    // The stream gets the first 6 bytes; the 4 after them are a guard that must stay intact.
    InterfacePtr<IPMStream> out(NewPointerWriteStream(memory, 6));
    int32 first = 0x01020304;
    out->XferInt32(first);
    int32 second = 0x05060708;  // needs 4 bytes, only 2 are left: nothing of it is written
    out->XferInt32(second);
    EXPECT_EQ(out->GetStreamState(), kStreamStateFailure);
    int16 small = 0x0909;  // would fit, but the stream has failed
    out->XferInt16(small);
    uint8 block[1] = {0x77};
    EXPECT_EQ(out->XferByte(block, 1), 0);
    // The first int32 lands low byte first. Bytes 4 and 5 are inside the capacity but stay 0xAA,
    // because the failed int32 wrote nothing.
    EXPECT_EQ(Bytes(memory, memory + 10), (Bytes{4, 3, 2, 1, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}));
    // Tell stays after the last successful write.
    EXPECT_EQ(out->Tell(), 4);
}

TEST(PointerStreams, ExactFitSucceedsAndNullBuffersAreRefused) {
    uint8 memory[4] = {};
    InterfacePtr<IPMStream> out(NewPointerWriteStream(memory, 4));
    int32 v = -1;
    out->XferInt32(v);
    EXPECT_EQ(out->GetStreamState(), kStreamStateGood);
    // A null buffer is refused when its size is non-zero. With size zero it gives an empty read
    // stream, which reads 0 and reports EOF.
    EXPECT_EQ(NewPointerWriteStream(nullptr, 16), nullptr);
    EXPECT_EQ(NewPointerReadStream(nullptr, 16), nullptr);
    InterfacePtr<IPMStream> empty(NewPointerReadStream(nullptr, 0));
    int32 r = 5;
    empty->XferInt32(r);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(empty->GetStreamState(), kStreamStateEOF);
}

// Seeking back and writing overwrites bytes in place rather than inserting them, so the length
// stays 8.
TEST(MemoryStreams, SeekBackOverwritesInPlace) {
    InterfacePtr<IPMStream> out(NewMemoryWriteStream());
    int32 count = 0;  // a count written before the records, then patched
    out->XferInt32(count);
    int16 record = 0x1111;
    out->XferInt16(record);
    out->XferInt16(record);
    ASSERT_TRUE(out->Seek(0, kSeekFromStart));
    count = 2;
    out->XferInt32(count);
    EXPECT_EQ(*MemoryStreamBytes(out), (Bytes{2, 0, 0, 0, 0x11, 0x11, 0x11, 0x11}));
    // Asking for the bytes of a null stream answers null.
    EXPECT_EQ(MemoryStreamBytes(nullptr), nullptr);
}

TEST(Streams, AreReferenceCountedInterfaces) {
    InterfacePtr<IPMStream> s(NewMemoryWriteStream());
    // Querying with the default IID gives the same object under a second reference.
    InterfacePtr<IPMStream> again(s.get(), UseDefaultIID());
    EXPECT_EQ(again.get(), s.get());
    // An unknown interface ID answers null.
    EXPECT_EQ(s->QueryInterface(PMIID(0x1234)), nullptr);
    again.reset();
    int32 v = 1;
    s->XferInt32(v);  // still alive after the second reference went away
    EXPECT_EQ(MemoryStreamBytes(s)->size(), 4u);
}

TEST(FileStreams, OpenFailuresAnswerNull) {
    EXPECT_EQ(NewFileReadStream(TempPath("does-not-exist")), nullptr);
    // The temporary directory is a folder and must not open as a file.
    EXPECT_EQ(NewFileReadStream(::testing::TempDir()), nullptr);  // a folder is no file
    EXPECT_EQ(NewFileWriteStream(TempPath("no-such-dir") + "/x.bin", true), nullptr);
    EXPECT_EQ(NewFileWriteStream(::testing::TempDir(), true), nullptr);
    // Special files answer null at once instead of waiting for the other end or reading on
    // without end, and stay as they are.
    const std::string fifo = TempPath("fifo");
    // Removes a fifo left behind by an earlier run with the same process ID, so mkfifo can
    // succeed.
    std::remove(fifo.c_str());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(NewFileReadStream(fifo), nullptr);
    EXPECT_EQ(NewFileWriteStream(fifo, true), nullptr);
    EXPECT_EQ(NewFileReadStream("/dev/zero"), nullptr);
    EXPECT_EQ(NewFileWriteStream("/dev/null", true), nullptr);
    struct stat st {};
    // After the refused opens, the path must still be a fifo.
    EXPECT_EQ(::stat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    std::remove(fifo.c_str());
}

// Without truncation, a write stream starts at offset 0 over the existing bytes and leaves the
// rest of the file alone. With truncation, the file is emptied even when nothing is written.
TEST(FileStreams, WriteWithoutTruncateOverwritesFromTheStart) {
    const std::string path = TempPath("overwrite");
    WriteFile(path, Bytes{1, 2, 3, 4, 5, 6});
    {
        InterfacePtr<IPMStream> out(NewFileWriteStream(path, false));
        ASSERT_TRUE(out);
        int16 v = 0x0909;
        out->XferInt16(v);
    }  // releasing the last reference closes the file
    EXPECT_EQ(FileBytes(path), (Bytes{9, 9, 3, 4, 5, 6}));
    {
        InterfacePtr<IPMStream> out(NewFileWriteStream(path, true));
        ASSERT_TRUE(out);
    }
    EXPECT_TRUE(FileBytes(path).empty());
    std::remove(path.c_str());
}

// Closing twice is harmless, but any transfer after the close fails. The file keeps only what was
// written before the first close.
TEST(FileStreams, TransfersAfterCloseFail) {
    const std::string path = TempPath("closed");
    InterfacePtr<IPMStream> out(NewFileWriteStream(path, true));
    ASSERT_TRUE(out);
    int32 v = 3;
    out->XferInt32(v);
    out->Close();
    EXPECT_EQ(out->GetStreamState(), kStreamStateGood);  // closing well is no failure
    out->Close();
    out->XferInt32(v);
    EXPECT_EQ(out->GetStreamState(), kStreamStateFailure);
    EXPECT_EQ(FileBytes(path), (Bytes{3, 0, 0, 0}));
    std::remove(path.c_str());
}

}  // namespace
