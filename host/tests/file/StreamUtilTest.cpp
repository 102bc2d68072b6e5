/*
 * Tests the StreamUtil factories. These are file streams for reading or writing with an optional
 * mode, a lazy writer that truncates, and pointer streams over a caller's buffer. Each factory
 * answers null when the file or buffer cannot serve the asked direction. Streams are held in
 * InterfacePtr so they are released at scope end. Values written with the Xfer calls are read back
 * with the same calls in the same order.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "FileTestSupport.h"
#include "InterfacePtr.h"
#include "StreamUtil.h"

namespace {

using StreamUtilTest = pagehost::testing::TempRootTest;

TEST_F(StreamUtilTest, FileStreamsRoundTrip) {
    const IDFile file(Path("Zedovovi.config"));
    {
        // Mode 2 is the write direction, as the null cases show for a read asked with 2. The inner
        // scope ends so the writer is closed and released before reading.
        InterfacePtr<IPMStream> out(StreamUtil::CreateFileStreamWrite(file, 2, 0x3F3F3F3F, 0x3F3F3F3F));
        ASSERT_TRUE(out);
        int32 magic = 0x01FE23DC;
        bool16 flag = kTrue;
        out->XferInt32(magic);
        out->XferBool(flag);
        out->Close();
    }
    InterfacePtr<IPMStream> in(StreamUtil::CreateFileStreamRead(file, 1));
    ASSERT_TRUE(in);
    int32 magic = 0;
    bool16 flag = kFalse;
    in->XferInt32(magic);
    in->XferBool(flag);
    EXPECT_EQ(magic, 0x01FE23DC);
    EXPECT_EQ(flag, kTrue);
    EXPECT_EQ(in->GetStreamState(), kStreamStateGood);
}

TEST_F(StreamUtilTest, PlainWriteOverwritesInPlaceAndTheLazyFormTruncates) {
    const IDFile file(Path("data"));
    Write(file.GetPath(), "0123456789");
    {
        // The plain writer does not truncate: two bytes over ten leave ab followed by the
        // remaining 23456789.
        InterfacePtr<IPMStream> out(StreamUtil::CreateFileStreamWrite(file));
        ASSERT_TRUE(out);
        uint8 bytes[] = {'a', 'b'};
        out->XferByte(bytes, 2);
    }
    EXPECT_EQ(Read(file.GetPath()), "ab23456789");
    {
        // The lazy form truncates first, so writing one byte leaves the file as just z.
        InterfacePtr<IPMStream> out(StreamUtil::CreateFileStreamWriteLazy(file, 10));
        ASSERT_TRUE(out);
        uint8 bytes[] = {'z'};
        out->XferByte(bytes, 1);
    }
    EXPECT_EQ(Read(file.GetPath()), "z");
}

TEST_F(StreamUtilTest, StreamsThatCannotBeMadeAnswerNull) {
    std::filesystem::create_directories(Path("a-folder"));
    EXPECT_FALSE(InterfacePtr<IPMStream>(StreamUtil::CreateFileStreamRead(IDFile(Path("missing")))));
    EXPECT_FALSE(InterfacePtr<IPMStream>(StreamUtil::CreateFileStreamRead(IDFile(Path("a-folder")))));
    EXPECT_FALSE(InterfacePtr<IPMStream>(StreamUtil::CreateFileStreamWrite(IDFile(Path("no-folder/file")))));
    EXPECT_FALSE(InterfacePtr<IPMStream>(StreamUtil::CreateFileStreamWrite(IDFile(Path("a-folder")))));
    EXPECT_FALSE(InterfacePtr<IPMStream>(StreamUtil::CreateFileStreamWriteLazy(IDFile(Path("no-folder/f")))));
    // An empty IDFile gives no stream either.
    EXPECT_FALSE(InterfacePtr<IPMStream>(StreamUtil::CreateFileStreamWrite(IDFile())));
    // A mode that does not ask for the direction gives no stream.
    Write(Path("present"), "x");
    EXPECT_FALSE(InterfacePtr<IPMStream>(StreamUtil::CreateFileStreamRead(IDFile(Path("present")), 2)));
    EXPECT_FALSE(InterfacePtr<IPMStream>(StreamUtil::CreateFileStreamWrite(IDFile(Path("present")), 1)));
    // The write refused for asking the read mode leaves present unchanged.
    EXPECT_EQ(Read(Path("present")), "x");
    EXPECT_FALSE(InterfacePtr<IPMStream>(StreamUtil::CreatePointerStreamRead(nullptr, 4)));
    EXPECT_FALSE(InterfacePtr<IPMStream>(StreamUtil::CreatePointerStreamWrite(nullptr, 4)));
}

TEST_F(StreamUtilTest, PointerWriteStreamStopsAtItsCapacity) {
    // A guard byte after the capacity shows any overrun.
    std::array<char, 9> buffer{};
    buffer[8] = 'G';
    // A capacity of 8 fits the int32 and leaves 4 bytes.
    InterfacePtr<IPMStream> out(StreamUtil::CreatePointerStreamWrite(buffer.data(), 8));
    ASSERT_TRUE(out);
    int32 first = 0x11223344;
    out->XferInt32(first);
    EXPECT_EQ(out->GetStreamState(), kStreamStateGood);
    uint8 tooMuch[6] = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(out->XferByte(tooMuch, 6), 0);  // does not fit in the 4 bytes left
    EXPECT_EQ(out->GetStreamState(), kStreamStateFailure);
    // The refused transfer writes none of its six bytes, so byte 4 stays zero and the guard at
    // index 8 is intact.
    EXPECT_EQ(buffer[4], 0);
    EXPECT_EQ(buffer[8], 'G');
    // The int32 is stored lowest byte first, so 0x11223344 appears as 44 33 22 11.
    EXPECT_EQ(std::memcmp(buffer.data(), "\x44\x33\x22\x11", 4), 0);
}

TEST_F(StreamUtilTest, PointerReadStreamReadsTheCallersBytesOnly) {
    const char text[] = "<a>feed</a>";
    InterfacePtr<IPMStream> in(StreamUtil::CreatePointerStreamRead(text, std::strlen(text)));
    ASSERT_TRUE(in);
    uint8 got[32] = {};
    // Asking for 32 bytes returns only the text's 11 bytes and sets EOF. Because got was zeroed,
    // the string built from it ends right after the text.
    EXPECT_EQ(in->XferByte(got, sizeof got), static_cast<int32>(std::strlen(text)));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(got)), text);
    EXPECT_EQ(in->GetStreamState(), kStreamStateEOF);
}

}  // namespace
