// The record file writer: records added whole and streamed, a streamed record that fails leaves
// nothing behind, and what it writes parses back to the same records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/RecordFile.h"

namespace {

using pagehost::db::PersistentRecord;
using pagehost::db::RecordFileWriter;

constexpr pagehost::db::RecordFileMagic kMagic = {'T', 'E', 'S', 'T', 'R', 'E', 'C', '1'};

PersistentRecord Make(uint32 uid, uint32 impl, std::vector<uint8> bytes) {
    PersistentRecord r;
    r.uid = UID(uid);
    r.cls = ClassID(0x7F1000);
    r.impl = ImplementationID(impl);
    r.plugin = PluginID(0x7F0000);
    r.major = 3;
    r.minor = 1;
    r.bytes = std::move(bytes);
    return r;
}

std::vector<PersistentRecord> Parse(const RecordFileWriter& writer) {
    const std::vector<uint8> bytes(writer.Data(), writer.Data() + writer.Size());
    std::vector<PersistentRecord> records;
    std::string why;
    EXPECT_TRUE(pagehost::db::ParseRecordFile(bytes, kMagic, "test file", records, why)) << why;
    return records;
}

void ExpectSame(const std::vector<PersistentRecord>& got, const std::vector<PersistentRecord>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].uid, want[i].uid) << i;
        EXPECT_EQ(got[i].cls, want[i].cls) << i;
        EXPECT_EQ(got[i].impl, want[i].impl) << i;
        EXPECT_EQ(got[i].plugin, want[i].plugin) << i;
        EXPECT_EQ(got[i].major, want[i].major) << i;
        EXPECT_EQ(got[i].minor, want[i].minor) << i;
        EXPECT_EQ(got[i].bytes, want[i].bytes) << i;
    }
}

TEST(RecordFileWriterTest, StreamedAndWholeRecordsParseBackAndAFailedOneLeavesNothing) {
    // Reserving less than the file needs only makes the buffer grow.
    RecordFileWriter writer(kMagic, 16);
    const PersistentRecord whole = Make(1, 0, {});
    writer.Add(whole);
    const PersistentRecord streamed = Make(2, 0x7F0A01, {9, 8, 7, 6, 5});
    EXPECT_TRUE(writer.AddStreamed(streamed, [&](IPMStream* s) {
        std::vector<uint8> bytes = streamed.bytes;
        return s->XferByte(bytes.data(), static_cast<int32>(bytes.size())) == 5;
    }));
    // Failures after writing a lot: by answer, and by leaving the stream bad.
    const std::vector<uint8> junk(4096, 0xEE);
    auto failing = [&](bool answer) {
        return [&junk, answer](IPMStream* s) {
            std::vector<uint8> bytes = junk;
            s->XferByte(bytes.data(), static_cast<int32>(bytes.size()));
            if (answer) s->SetStreamState(kStreamStateFailure);  // a failed stream stays failed
            return answer;
        };
    };
    EXPECT_FALSE(writer.AddStreamed(Make(3, 0x7F0A02, {}), failing(false)));
    EXPECT_FALSE(writer.AddStreamed(Make(3, 0x7F0A03, {}), failing(true)));
    const PersistentRecord last = Make(4, 0x7F0A04, {1, 2});
    writer.Add(last);
    ExpectSame(Parse(writer), {whole, streamed, last});

    // A failure as the last record: the file ends before its bytes.
    EXPECT_FALSE(writer.AddStreamed(Make(5, 0x7F0A05, {}), failing(false)));
    ExpectSame(Parse(writer), {whole, streamed, last});
}

TEST(RecordFileWriterTest, WriteRecordFileOfNoRecordsIsAHeaderOnly) {
    const std::vector<uint8> bytes = pagehost::db::WriteRecordFile(kMagic, {});
    EXPECT_EQ(bytes.size(), 16u);
    std::vector<PersistentRecord> records;
    std::string why;
    EXPECT_TRUE(pagehost::db::ParseRecordFile(bytes, kMagic, "test file", records, why)) << why;
    EXPECT_TRUE(records.empty());
}

}  // namespace
